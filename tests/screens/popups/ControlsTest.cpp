/*
 * Drives a game scene and the menu with the back key, a loss of focus and drawn strokes, and
 * checks which popup opens or closes and whether the engine is paused. The table tests bring the
 * game into a state, send one input, check the result and then build a new game for the next case.
 * Pausing and closing popups take some frames, so the number of steps between an input and its
 * check is part of each test.
 */
#include "GameSceneFixture.h"
#include "engine/platform/Application.h"
#include "gesture/StrokeSynthesizer.h"
#include "screens/popups/ConfirmPopup.h"
#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PausePopupLayer.h"

#include <functional>
#include <random>

namespace popups_test {
namespace {

using com::kolta::deepfin::ConfirmPopup;
using com::kolta::deepfin::MenuLayer;
using com::kolta::deepfin::PausePopupLayer;
using com::kolta::deepfin::Shark;

// The back key and focus loss on the game, its popups and the menu, through the real popups.
class ControlsTest : public GameSceneFixture {
protected:
    // A null popup stays null through the cast, so callers can compare the result with nullptr.
    PausePopupLayer* pausePopup() const { return static_cast<PausePopupLayer*>(game_->pausePopup()); }
    static bool enginePaused() { return engine::Director::instance().isPaused(); }

    void openPause() {
        game_->btnPauseCallback();
        // At 1/60 s a frame this is just over half a second, time for the popup to open and pause
        // the engine.
        runner_.step(31);
        ASSERT_TRUE(enginePaused());
    }
    // A V drawn in one go in the stroke area, one moved point per frame.
    void drawV() {
        // The fixed seed gives the same stroke on each run.
        std::mt19937 rng(7);
        com::kolta::StrokeStyle style;
        style.size = 200;
        style.centre = {700, 330};
        const auto points = com::kolta::synthesizeStroke("V", style, rng);
        const auto at = [](const DollarRecognizer::Point2D& p) {
            return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
        };
        runner_.touchBegan(0, at(points.front()));
        for (size_t i = 1; i < points.size(); ++i) {
            runner_.step();
            runner_.touchMoved(0, at(points[i]));
        }
        runner_.touchEnded(0, at(points.back()));
    }
};

TEST_F(ControlsTest, TheBackKeyAnswersOnEveryGameScreen) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        std::function<void()> expect;
    };
    // The loop presses the back key between open and expect, so open only has to reach the state
    // named in the first field.
    const Case cases[] = {
        {"game running: pauses as the pause button does", [] {},
         [this] {
             ASSERT_NE(pausePopup(), nullptr);
             runner_.step(31);
             EXPECT_TRUE(enginePaused());
             // The back key pauses without logging the pause button's event, whereas resuming with
             // it does log the popup's resume event.
             EXPECT_FALSE(analyticsHas("event", "GameScene:pause"));
         }},
        {"pause popup: resumes", [this] { openPause(); },
         [this] {
             // The engine runs again at once, but the popup needs some frames more before it is
             // gone.
             EXPECT_FALSE(enginePaused());
             EXPECT_TRUE(analyticsHas("event", "PauseScene:resume"));
             runner_.step(12);
             EXPECT_EQ(pausePopup(), nullptr);
         }},
        {"continue offer: declines, the game-over popup opens",
         [this] {
             sharkAtTheDiver();
             runner_.step(31);
         },
         [this] {
             EXPECT_EQ(game_->continuePopup(), nullptr);
             EXPECT_NE(game_->gameOverPopup(), nullptr);
             EXPECT_EQ(pausePopup(), nullptr);
         }},
        {"game over: to the menu",
         [this] {
             sharkAtTheDiver();
             // This press declines the continue offer, which opens the game-over popup; the loop's
             // own press is then the one that leads to the menu.
             runner_.backKey();
             ASSERT_NE(game_->gameOverPopup(), nullptr);
         },
         [this] {
             runner_.step(20);
             EXPECT_NE(menuIn(runner_.runningScene()), nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        c.open();
        runner_.backKey();
        c.expect();
        // The first case leaves the engine paused, so it is resumed before the next game starts.
        // game_ then has to be fetched from the new scene, and the log is cleared so that events
        // of one case cannot decide the checks of another.
        engine::Director::instance().resume();
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
        analytics_.clear();
    }
}

TEST_F(ControlsTest, OnTheMenuTheBackKeyAsksBeforeLeaving) {
    runner_.run(MenuLayer::createScene(context()));
    runner_.step();
    MenuLayer* menu = menuIn(runner_.runningScene());
    ASSERT_NE(menu, nullptr);
    // Asks the menu afresh on each call, because the popup comes and goes during the test.
    const auto question = [menu] { return menu->getQuitPopup(); };

    runner_.backKey();
    ASSERT_NE(question(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isEnding());
    // A second press closes the question and does not count as a yes, so the popup has to be
    // opened once more to reach its Yes button.
    runner_.backKey();
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isEnding());

    runner_.backKey();
    ASSERT_NE(question(), nullptr);
    question()->btnYesCallback();
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(ControlsTest, LosingFocusOpensThePausePopupOnlyInARunningGame) {
    struct Case {
        const char* name;
        std::function<void()> before;
        // Tells whether a pause popup is there at the end, not whether this event opened it: a
        // game already paused keeps the one it has.
        bool opensPause;
    };
    const Case cases[] = {
        {"running", [] {}, true},
        {"already paused", [this] { openPause(); }, true},
        {"continue offer", [this] { sharkAtTheDiver(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            engine::EVENT_DID_ENTER_BACKGROUND);
        runner_.step(31);
        EXPECT_EQ(pausePopup() != nullptr, c.opensPause);
        EXPECT_EQ(enginePaused(), c.opensPause);
        size_t pausePopups = 0;
        // The children are counted because pausePopup() returns a single pointer and would not
        // reveal a second popup on top of the first.
        for (const auto& node : game_->getChildren())
            pausePopups += dynamic_cast<PausePopupLayer*>(node.get()) != nullptr;
        EXPECT_EQ(pausePopups, c.opensPause ? 1u : 0u);
        engine::Director::instance().resume();
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
    }
}

TEST_F(ControlsTest, AStrokeBegunRightAfterResumeCounts) {
    // The shark carries a single symbol, so one recognised V leaves its current symbol empty.
    auto shark =
        Shark::create({"V"}, com::kolta::deepfin::SharkKind::Small, context().player, context().sound);
    shark->setPosition(900, 300);
    game_->sharks().add(shark);
    openPause();
    runner_.tap(screenCentreOf(*pausePopup()->getResumeItem()));
    // The popup must still be on the screen here, otherwise the stroke would not begin during the
    // time this test is about.
    ASSERT_NE(pausePopup(), nullptr);
    drawV();
    EXPECT_EQ(game_->strokes().lastSymbol(), "V");
    EXPECT_EQ(shark->getCurrentSymbol(), "");
}

}  // namespace
}  // namespace popups_test
