// autoplay_soak --seconds S --seed N --data-dir D: runs the game's own launch with the autoplay
// player for S seconds of game time, as `deepfin --headless --autoplay` does (silent audio, fixed
// 1/60 s frames), and prints on stdout one progress line at the start and after every
// game minute, "progress game_seconds=G vm_rss_kb=K", read at that exact frame, then the autoplay
// summary as JSON. Exit status 0 after the run, 2 on bad arguments, 1 when the game cannot start.

#include "ResidentMemory.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"
#include "engine/platform/HeadlessRunner.h"
#include "startup/AppDelegate.h"
#include "startup/LaunchOptions.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using namespace com::kolta::deepfin;

constexpr int FRAMES_PER_SECOND = 60;
constexpr int SECONDS_PER_PROGRESS_LINE = 60;

struct Options {
    long seconds = 0;
    uint32_t seed = 1;
    std::string dataDir;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--seconds")
            options.seconds = std::strtol(value.c_str(), nullptr, 10);
        else if (name == "--seed")
            options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (name == "--data-dir")
            options.dataDir = value;
        else
            return false;
    }
    return argc % 2 == 1 && options.seconds > 0 && !options.dataDir.empty();
}

void printProgress(long gameSeconds) {
    std::cout << "progress game_seconds=" << gameSeconds << " vm_rss_kb=" << deepfin_soak::residentMemoryKb()
              << std::endl;
}

int play(const Options& options) {
    LaunchOptions launch;
    launch.headless = true;
    launch.autoplay = true;
    launch.seed = options.seed;
    launch.dataDir = options.dataDir;
    engine::setDataDirectory(options.dataDir);
    engine::Audio::instance().useSilentBackend();
    // The real launch: splash (which loads every picture), menu, and the player pressing play. The
    // application is made before the runner, so the runner's scenes end before its context.
    AppDelegate app(launch);
    engine::HeadlessRunner runner;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) {
        std::cerr << "autoplay_soak: the game could not start\n";
        return 1;
    }
    printProgress(0);
    for (long second = 1; second <= options.seconds; ++second) {
        runner.step(FRAMES_PER_SECOND);
        if (second % SECONDS_PER_PROGRESS_LINE == 0 || second == options.seconds)
            printProgress(second);
    }
    std::cout << app.autoplaySummaryLine() << std::endl;
    engine::Settings::instance().flush();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: " << argv[0] << " --seconds S [--seed N] --data-dir DIR\n";
        return 2;
    }
    return play(options);
}
