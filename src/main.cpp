// The deepfin executable: reads the options and runs the game in a window or headless.
#include "startup/CommandLine.h"
#include "startup/GameHost.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using com::kolta::deepfin::CommandLine;
    const std::string program = argc > 0 ? argv[0] : "deepfin";
    // Skips the program name. The min covers argc = 0, where argv + 1 would lie past the end of
    // the range; the list is then empty.
    const CommandLine commandLine =
        com::kolta::deepfin::parseCommandLine({argv + std::min(argc, 1), argv + argc});
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp:
            std::cout << com::kolta::deepfin::usageText(program);
            return 0;
        // The message goes to the error stream and the exit code is 2, so a script can tell
        // refused options from the help's 0.
        case CommandLine::Action::Refuse:
            std::cerr << program << ": " << commandLine.error << "\n"
                      << "Try '" << program << " --help' for the options.\n";
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    return com::kolta::deepfin::runGame(commandLine.options);
}
