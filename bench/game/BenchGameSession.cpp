/*
 * Points the engine's process-wide singletons at a throwaway directory and seeds the context, so
 * that a benchmark can play real games. The constructor prepares that state, startGame hands a
 * scene to the runner, and runningGame looks the layer up from the Director on each call instead
 * of keeping a pointer. Because the state is shared, sessions must follow one another and not
 * overlap: a second one would redirect the first one's data directory.
 */
#include "BenchGameSession.h"

#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/GameConstants.h"
#include "screens/popups/PopupFactory.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace deepfin_bench {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::testPlayerValues;

BenchGameSession::BenchGameSession(long seed, const std::string& parentDir) {
    std::string pattern = parentDir + "/deepfin-bench-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs this writable copy, which afterwards
    // holds the real directory name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a data directory under " + parentDir);
    dataDir = pattern;
    engine::setDataDirectory(dataDir);
    // Saves go through the writer thread, as in the game.
    engine::FileWriter::instance().setBackground(true);
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    engine::Audio::instance().useSilentBackend();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    // Reloaded after the directory switch, so that settings held from an earlier session do not
    // carry over.
    engine::Settings::instance().reload();
    engine::Settings::instance().setBool("tut", true);
    testPlayerValues().load();
    testPlayerValues().resetTemporaryData();
    context().random.seed(static_cast<uint32_t>(seed));
    context().routes.popups = std::make_shared<com::kolta::deepfin::PopupFactory>(context());
}

BenchGameSession::~BenchGameSession() {
    engine::Director::instance().reset();
    // Comes before the removal, so that no pending save is written while the directory is being
    // deleted.
    engine::FileWriter::instance().setBackground(false);
    engine::setDataDirectory("");
    std::filesystem::remove_all(dataDir);
}

GameLayer& BenchGameSession::startGame() {
    auto scene = GameLayer::createScene(context());
    if (!scene)
        throw std::runtime_error("the game scene could not be built");
    // Read before run(), which changes the running scene.
    const bool first = engine::Director::instance().getRunningScene() == nullptr;
    runner.run(scene);
    if (!first)
        runner.step();
    return *runningGame();
}

GameLayer* BenchGameSession::runningGame() const {
    auto* scene = engine::Director::instance().getRunningScene();
    return scene && !scene->getChildren().empty()
               ? dynamic_cast<GameLayer*>(scene->getChildren().front().get())
               : nullptr;
}

}  // namespace deepfin_bench
