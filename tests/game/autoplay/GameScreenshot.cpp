// A test-only tool: plays a seeded game headless with the autoplay player and writes the last frame
// as a PNG, so the game screen can be looked at without the full program.
// Usage: game_screenshot OUT.png [SECONDS] [SEED] [DATA_DIR]

#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/layer/GameLayer.h"
#include "screens/popups/PopupFactory.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    using namespace com::kolta::deepfin;
    if (argc < 2) {
        std::cerr << "usage: game_screenshot OUT.png [SECONDS] [SEED] [DATA_DIR]\n";
        return 2;
    }
    const float seconds = argc > 2 ? std::stof(argv[2]) : 20.0f;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1u;
    if (argc > 4)
        engine::setDataDirectory(argv[4]);
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::Audio::instance().useSilentBackend();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    engine::Settings::instance().reload();
    GameData::getInstance()->load();
    srand48(seed);
    engine::seedRandomEngine(seed);
    GameLayer::setPopups(std::make_shared<PopupFactory>());

    engine::HeadlessRunner runner;
    runner.run(GameLayer::createScene());
    startAutoplay(seed);
    runner.stepSeconds(seconds);
    std::cout << autoplaySummaryLine() << "\n";
    return engine::saveRunningSceneAsPNG(argv[1]) ? 0 : 1;
}
