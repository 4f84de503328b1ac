// The deepfin executable: reads the options and runs the game in a window or headless.
#include "startup/CommandLine.h"
#include "startup/GameHost.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// glibc raises the size from which a block gets a mapping of its own to that of each large block freed,
// so once the first decoded pictures are freed, the later ones (sheets, CPU copies freed after their
// upload) come from the heap and stay resident after they are freed. A fixed threshold keeps every
// large block in its own mapping, which goes back to the system when freed.
void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    returnLargeBlocksToTheSystem();
    using com::kolta::deepfin::CommandLine;
    const std::string program = argc > 0 ? argv[0] : "deepfin";
    const CommandLine commandLine =
        com::kolta::deepfin::parseCommandLine({argv + std::min(argc, 1), argv + argc});
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp:
            std::cout << com::kolta::deepfin::usageText(program);
            return 0;
        case CommandLine::Action::Refuse:
            std::cerr << program << ": " << commandLine.error << "\n"
                      << "Try '" << program << " --help' for the options.\n";
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    return com::kolta::deepfin::runGame(commandLine.options);
}
