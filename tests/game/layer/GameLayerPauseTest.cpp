/*
 * Exercises the half second between pressing pause and the engine stopping, and what can cut that
 * wait short. The fixture has a game running before each test body begins; a test presses the
 * button callback, steps a chosen number of frames, then reads the sharks, the session and the
 * director. The director and the player values outlive a single game, so the looped cases start a
 * new game per case. The last test looks at a different overlap: an old game under a fade while
 * the next one already owns the counters.
 */
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "game/GameConstants.h"
#include "game/objects/Torpedo.h"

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

    // A game started over a running one enters at the end of the next frame.
    void startNextGame() {
        startGame();
        runner.step();
    }

    static bool enginePaused() { return engine::Director::instance().isPaused(); }
};

// Both cases act on frame 25, when the shark is already paused but the engine is not due to stop
// until frame 30, so the pending stop has to be dropped in that gap.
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
        startNextGame();
        auto* shark = placeShark({"V"}, SharkKind::Small, {900, 300}, false);
        game->btnPauseCallback();
        runner.step(25);
        ASSERT_TRUE(shark->isPaused());
        c.cancel(*game);
        // Reaches frame 55 after the press, past the due stop at 30 and past the 12 frames that a
        // 0.2 s fade takes, so the transition has ended as well.
        runner.step(30);
        EXPECT_FALSE(enginePaused());
        EXPECT_FALSE(engine::Director::instance().isInTransition());
    }
}

TEST_F(GamePauseTest, CancellingResumesTheSharksAndDoesNothingOnceTheEngineHasPaused) {
    auto* shark = placeShark({"V"}, SharkKind::Small, {900, 300}, false);
    game->btnPauseCallback();
    runner.step(10);
    game->cancelPendingPause();
    EXPECT_FALSE(shark->isPaused());
    // The popup removes itself; the recorded one is a plain node.
    game->pausePopup()->removeFromParent();
    game->btnPauseCallback();
    runner.step(30);
    ASSERT_TRUE(enginePaused());
    // The same call that undid the press at frame 10 must not restart an engine that has stopped.
    // The shark's own pause is off here, so the engine's pause alone holds it still.
    game->cancelPendingPause();
    EXPECT_TRUE(enginePaused());
    EXPECT_FALSE(shark->isPaused());
}

TEST_F(GamePauseTest, TheGameStopsAtThePressSoASharkAtTheDiverWaitsForTheResume) {
    // One unit left of the diver counts as having reached it, so the next game update would freeze
    // the session. The press comes before any frame runs, which leaves that attack waiting.
    placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
    auto* shark = placeShark({"W"}, SharkKind::Small, {900, 300}, false);
    game->btnPauseCallback();
    const float x = shark->getPositionX();
    const float timer = game->waves().secondsToNextShark();
    runner.step(30);
    ASSERT_TRUE(enginePaused());
    EXPECT_EQ(game->session().state(), com::kolta::deepfin::GameState::Running);
    EXPECT_EQ(popups->continuesOpened, 0);
    EXPECT_FLOAT_EQ(shark->getPositionX(), x);
    EXPECT_FLOAT_EQ(game->waves().secondsToNextShark(), timer);
    // The first frame after the resume handles the waiting shark: the session goes from Running to
    // Frozen and one continue offer opens.
    engine::Director::instance().resume();
    runner.step();
    EXPECT_EQ(game->session().state(), com::kolta::deepfin::GameState::Frozen);
    EXPECT_EQ(popups->continuesOpened, 1);
}

// Restarting creates the next game, which resets the per-game counters, before the old one fades out.
TEST_F(GamePauseTest, AGameFadingOutChangesNoSharedCounters) {
    using namespace com::kolta::deepfin;
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a dead coin shark",
         [this] {
             placeShark({"V"}, SharkKind::SmallCoin, {900, 300})->setState(SharkState::Dead);
         }},
        {"a toxic torpedo hit",
         [this] {
             placeShark({"V"}, SharkKind::Small, {900, 300});
             auto torpedo = Torpedo::create(BombKind::Toxic);
             torpedo->setPosition(800, 300);
             // At 1000 units a second the torpedo would cover the 100 units to the shark in 6
             // frames, inside the 12 frames of the fade.
             torpedo->getPhysicsBody()->setVelocity({1000, 0});
             game->torpedoes().add(torpedo);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startNextGame();
        engine::Director::instance().replaceScene(GameLayer::createScene(context()),
                                                  engine::Transition::fade(0.2f));
        runner.step();
        ASSERT_TRUE(engine::Director::instance().isInTransition());
        auto* data = &testPlayerValues();
        // A copy, taken after the new scene has reset the counters; the pointer above keeps
        // reading the live values for comparison.
        const GameData before = *data;
        c.act();
        runner.step(12);
        EXPECT_EQ(data->score, before.score);
        EXPECT_EQ(data->sharksKilled, before.sharksKilled);
        EXPECT_EQ(data->coinsCollected, before.coinsCollected);
        EXPECT_EQ(data->totalCoin, before.totalCoin);
    }
}

}  // namespace
}  // namespace deepfin_test
