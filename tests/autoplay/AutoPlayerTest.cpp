/*
 * Lets the automatic player loose on the real game, stepped frame by frame without a window, and
 * judges it by the counters it gathers. The fixture builds the game scene on a temporary data
 * directory with fixed random seeds, and each test then starts a player and steps the runner. The
 * last test needs none of this and pins the text form of the counters.
 */
#include "IdleDataDirectory.h"
#include "RecordingAudio.h"
#include "TempDir.h"
#include "autoplay/AutoPlayer.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "screens/popups/PopupFactory.h"

#include <gtest/gtest.h>
#include <memory>

namespace deepfin_test {
namespace {

using namespace com::kolta::deepfin;

constexpr int FRAMES_PER_SECOND = 60;

// The whole game with its real popups on the headless runner, from a fresh data directory.
class AutoPlayerTest : public ::testing::Test {
protected:
    // Order matters: the data directory is switched before settings and player values load, the
    // search paths are set before the sheet is looked up by its bare name, and the seed and popup
    // route are in place before the scene is created.
    void SetUp() override {
        engine::setDataDirectory(dataDir.path());
        engine::FileLookup::instance().setSearchPaths({"iphonehd"});
        engine::useRecordingAudio();
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
        engine::Settings::instance().reload();
        testPlayerValues().load();
        testPlayerValues().resetTemporaryData();
        context().random.seed(1);
        context().routes.popups = std::make_shared<PopupFactory>(context());
        runner.run(GameLayer::createScene(context()));
    }

    // The scene was built on the test context, so the Director is reset before the context goes.
    // The data directory is pointed elsewhere here because dataDir itself is destroyed only after
    // TearDown.
    void TearDown() override {
        engine::Director::instance().reset();
        test.reset();
        useIdleDataDirectory();
    }

    // Looks the layer up afresh on each call, so no pointer to an earlier scene is kept. Null when
    // no scene runs, the scene is empty, or its first child is not a GameLayer.
    GameLayer* game() const {
        auto* scene = engine::Director::instance().getRunningScene();
        return scene && !scene->getChildren().empty()
                   ? dynamic_cast<GameLayer*>(scene->getChildren().front().get())
                   : nullptr;
    }

    GameContext& context() { return test.get(); }

    TempDir dataDir;
    engine::HeadlessRunner runner;
    LazyTestContext test;
};

TEST_F(AutoPlayerTest, GetsThroughTheTutorialOfAFreshDataDirectoryAndPlaysOn) {
    ASSERT_NE(game(), nullptr);
    ASSERT_FALSE(game()->session().isTutorialDone());
    auto player = engine::makeRef<AutoPlayer>(context().player, 3);
    player->start();
    // The limit is 20 * 60 = 1200 frames, so a player stuck in the tutorial fails the test instead
    // of hanging it.
    EXPECT_TRUE(runner.stepUntil([&] { return game()->session().isTutorialDone(); }, 20 * FRAMES_PER_SECOND));
    EXPECT_TRUE(
        runner.stepUntil([&] { return game()->session().spawnCount() >= 3; }, 20 * FRAMES_PER_SECOND));
    EXPECT_GE(player->summary().strokes, 3);
}

TEST_F(AutoPlayerTest, ASeededRunPlaysSeveralGamesAndItsStrokesAreRecognisedAsMeant) {
    auto player = engine::makeRef<AutoPlayer>(context().player, 1);
    player->start();
    // 400 * 60 = 24000 frames, enough for several games to end and be counted.
    runner.step(400 * FRAMES_PER_SECOND);
    const AutoplayStats stats = player->summary();
    EXPECT_GE(stats.games, 2);
    EXPECT_EQ(stats.scores.size(), static_cast<size_t>(stats.games));
    EXPECT_GT(stats.best(), 0);
    EXPECT_GT(stats.sharksSpawned, 50);
    // Asserted first because the share below would hold trivially for no strokes, as 0 >= 0.
    ASSERT_GT(stats.strokes, 100);
    // At least 95 percent, in whole numbers: 200 strokes need 190 recognised, since 190 * 100 =
    // 200 * 95.
    EXPECT_GE(stats.recognizedRight * 100, stats.strokes * 95) << stats.toJson();
    EXPECT_GT(stats.bombsUsed, 0) << stats.toJson();
    std::cout << stats.toJson() << "\n";
}

// Compares the whole string, so key order and the absence of spaces count too. The best score is
// not set here but comes out of the scores, 30 from 12 and 30.
TEST(AutoplayStatsTest, TheSummaryIsOneJsonLineWithEveryCounter) {
    AutoplayStats stats;
    stats.games = 2;
    stats.scores = {12, 30};
    stats.strokes = 40;
    stats.recognizedRight = 39;
    stats.sharksSpawned = 55;
    stats.continues = 1;
    stats.bombsUsed = 3;
    stats.pearlRewards = 2;
    EXPECT_EQ(stats.toJson(),
              "{\"games\":2,\"best\":30,\"scores\":[12,30],\"strokes\":40,\"recognized_right\":39,"
              "\"sharks_spawned\":55,\"continues\":1,\"bombs_used\":3,\"pearl_rewards\":2}");
    // With no games played the best score is 0 and the list stays an empty array.
    EXPECT_EQ(AutoplayStats().toJson(),
              "{\"games\":0,\"best\":0,\"scores\":[],\"strokes\":0,\"recognized_right\":0,"
              "\"sharks_spawned\":0,\"continues\":0,\"bombs_used\":0,\"pearl_rewards\":0}");
}

}  // namespace
}  // namespace deepfin_test
