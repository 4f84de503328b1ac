#pragma once

#include "startup/LaunchOptions.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::kolta::deepfin {

// The outcome of reading the command line: run with the options, print the usage, or refuse with a
// message for stderr (exit status 2).
struct CommandLine {
    enum class Action { Run, ShowHelp, Refuse };

    Action action = Action::Run;
    LaunchOptions options;
    std::string error;
};

// Reads the arguments after the program name. Each option with a value takes it as the next argument or
// after '=' (--seconds 3, --seconds=3). The last of repeated options wins.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// "WIDTHxHEIGHT" (each side 1 to 16384) as {width, height}; nothing for any other text. --window reads it.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

// The --help text.
std::string usageText(const std::string& programName);

}  // namespace com::kolta::deepfin
