#pragma once

#include "startup/LaunchOptions.h"

#include <string>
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

// The --help text.
std::string usageText(const std::string& programName);

}  // namespace com::kolta::deepfin
