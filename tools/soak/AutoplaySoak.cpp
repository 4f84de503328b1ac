// autoplay_soak --seconds S --seed N --data-dir D: plays S seconds of game time with the autoplay
// player, as a headless autoplay run of the game does (the game scene with the real popups, silent
// audio, fixed 1/60 s frames), and prints on stdout one progress line at the start and after every
// game minute, "progress game_seconds=G vm_rss_kb=K", read at that exact frame, then the autoplay
// summary as JSON. Exit status 0 after the run, 2 on bad arguments, 1 when the game cannot start.

#include "ResidentMemory.h"

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/layer/GameLayer.h"
#include "screens/popups/PopupFactory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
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
    engine::setDataDirectory(options.dataDir);
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::Audio::instance().useSilentBackend();
    engine::HeadlessRunner runner;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    engine::Settings::instance().reload();
    GameData::getInstance()->load();
    srand48(static_cast<long>(options.seed));
    engine::seedRandomEngine(options.seed);
    GameLayer::setPopups(std::make_shared<PopupFactory>());
    auto scene = GameLayer::createScene();
    if (!scene) {
        std::cerr << "autoplay_soak: the game scene could not be built\n";
        return 1;
    }
    runner.run(scene);
    scene.reset();
    startAutoplay(options.seed);
    printProgress(0);
    for (long second = 1; second <= options.seconds; ++second) {
        runner.step(FRAMES_PER_SECOND);
        if (second % SECONDS_PER_PROGRESS_LINE == 0 || second == options.seconds)
            printProgress(second);
    }
    std::cout << autoplaySummaryLine() << std::endl;
    engine::Settings::instance().flush();
    GameLayer::setPopups(nullptr);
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
