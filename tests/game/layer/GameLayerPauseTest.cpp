#include "GameLayerFixture.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace deepfin_test {
namespace {

// The pause button pauses the sharks at once and the engine half a second later (frame 30).
class GamePauseTest : public GameLayerTest {
protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        startGame();
    }

    static bool enginePaused() { return engine::Director::instance().isPaused(); }
};

TEST_F(GamePauseTest, ACancelledOrLeftPauseNeverStopsTheEngine) {
    struct Case {
        const char* name;
        std::function<void(com::kolta::deepfin::GameLayer&)> cancel;
    };
    const Case cases[] = {
        {"cancelled", [](com::kolta::deepfin::GameLayer& game) { game.cancelPendingPause(); }},
        {"left through a fade",
         [](com::kolta::deepfin::GameLayer&) {
             engine::Director::instance().replaceScene(engine::Scene::create(),
                                                       engine::Transition::fade(0.2f));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startGame();
        auto* shark = placeShark({"V"}, 1, {900, 300}, false);
        game->btnPauseCallback();
        runner.step(25);
        ASSERT_TRUE(shark->isPaused());
        c.cancel(*game);
        runner.step(30);
        EXPECT_FALSE(enginePaused());
        EXPECT_FALSE(engine::Director::instance().isInTransition());
    }
}

TEST_F(GamePauseTest, CancellingResumesTheSharksAndDoesNothingOnceTheEngineHasPaused) {
    auto* shark = placeShark({"V"}, 1, {900, 300}, false);
    game->btnPauseCallback();
    runner.step(10);
    game->cancelPendingPause();
    EXPECT_FALSE(shark->isPaused());
    // The popup removes itself; the recorded one is a plain node.
    game->getChildByTag(com::kolta::deepfin::GameLayer::TAG_PAUSE_POPUP)->removeFromParent();
    game->btnPauseCallback();
    runner.step(30);
    ASSERT_TRUE(enginePaused());
    game->cancelPendingPause();
    EXPECT_TRUE(enginePaused());
    EXPECT_FALSE(shark->isPaused());
}

TEST_F(GamePauseTest, TheGameStopsAtThePressSoASharkAtTheDiverWaitsForTheResume) {
    placeShark({"V"}, 1, {game->getPlayer()->getPositionX() - 1, 300});
    auto* shark = placeShark({"W"}, 1, {900, 300}, false);
    game->btnPauseCallback();
    const float x = shark->getPositionX();
    const float timer = game->getEnemyTimer();
    runner.step(30);
    ASSERT_TRUE(enginePaused());
    EXPECT_EQ(game->getGameState(), com::kolta::deepfin::GameLayer::GAME_RUNNING);
    EXPECT_EQ(popups->continuesOpened, 0);
    EXPECT_FLOAT_EQ(shark->getPositionX(), x);
    EXPECT_FLOAT_EQ(game->getEnemyTimer(), timer);
    engine::Director::instance().resume();
    runner.step();
    EXPECT_EQ(game->getGameState(), com::kolta::deepfin::GameLayer::GAME_FROZEN);
    EXPECT_EQ(popups->continuesOpened, 1);
}

}  // namespace
}  // namespace deepfin_test
