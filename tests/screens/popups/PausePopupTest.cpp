/*
 * Checks the pause popup over a real game scene: the slide in, the engine's stop, the blocked
 * touches and the three ways out. btnPauseCallback opens the popup, the panel slides for 30 frames
 * and the engine pauses on the frame after, which is why openPause steps 31. Headless steps go on
 * while the engine is paused, so a test can tap a button and watch the engine start again. Tests
 * that leave the game scene must run a new one and set game_ again before the next case.
 */
#include "GameSceneFixture.h"
#include "engine/render/FrameRecorder.h"
#include "screens/popups/PausePopupLayer.h"

namespace popups_test {
namespace {

using com::kolta::deepfin::PausePopupLayer;

constexpr engine::Vec2 DIM_AREA_POINT{500, 300};  // in the stroke area, away from the panel

class PausePopupTest : public GameSceneFixture {
protected:
    // A null popup stays null through the cast, which the removal checks rely on. panel() and
    // button() use the result unchecked, so call them only while the popup is there.
    PausePopupLayer* pausePopup() const { return static_cast<PausePopupLayer*>(game_->pausePopup()); }
    engine::Node* panel() const { return pausePopup()->getPanel(); }
    // The panel's buttons: 0 resume, 1 restart, 2 menu.
    engine::Node* button(size_t index) const {
        engine::Node* const buttons[] = {pausePopup()->getResumeItem(), pausePopup()->getRestartItem(),
                                         pausePopup()->getHomeItem()};
        return buttons[index];
    }

    // Opens the popup and steps until the engine has paused.
    void openPause() {
        game_->btnPauseCallback();
        runner_.step(31);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(engine::Director::instance().isPaused());
    }
};

TEST_F(PausePopupTest, PanelSlidesInFromAboveInHalfASecondThenTheEngineStops) {
    game_->btnPauseCallback();
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    // The panel rests half its width in from the right edge. It starts at twice the visible height
    // and comes down to the visible height.
    const float x = visible.width - panel()->getContentSize().width / 2;
    EXPECT_EQ(panel()->getPosition(), engine::Vec2(x, visible.height * 2));
    EXPECT_TRUE(pausePopup()->isTouchEnabled());
    // Frame 29 is still on the way, frame 30 is the end of the half second, and the engine stops
    // on frame 31, so the panel is never caught short of its place.
    runner_.step(29);
    EXPECT_GT(panel()->getPositionY(), visible.height);
    runner_.step(1);
    EXPECT_FLOAT_EQ(panel()->getPositionY(), visible.height);
    runner_.step(1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_TRUE(analyticsHas("screen", "PauseScene"));
}

TEST_F(PausePopupTest, OnceOpenTheFrameStaysTheSameSoTheWindowDrawsNothing) {
    openPause();
    engine::FrameRecorder shown;
    // Taken once the engine has paused; the next two seconds of frames must match it exactly.
    runner_.draw(shown);
    for (int frame = 1; frame <= 120; ++frame) {
        runner_.step();
        engine::FrameRecorder next;
        runner_.draw(next);
        ASSERT_TRUE(next.sameAs(shown)) << "frame " << frame;
    }
}

TEST_F(PausePopupTest, ATouchOnTheDimAreaReachesNothingBelow) {
    struct Case {
        const char* name;
        bool paused;
        size_t trailDots;
    };
    // The case without a popup comes first to show that this point does draw in the game;
    // otherwise the empty result under the popup would prove nothing.
    const Case cases[] = {{"no popup: the game draws", false, 1}, {"pause popup open", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paused)
            openPause();
        const auto strokeBefore = game_->strokes().points();
        runner_.touchBegan(0, DIM_AREA_POINT);
        EXPECT_EQ(game_->trailNode()->getChildrenCount(), c.trailDots);
        // The stroke points must stay as they were exactly when the popup is open.
        EXPECT_EQ(game_->strokes().points() == strokeBefore, c.paused);
        runner_.touchEnded(0, DIM_AREA_POINT);
        runner_.step();
    }
}

TEST_F(PausePopupTest, ResumeRemovesThePopupExactlyAFifthOfASecondLaterAndTheGameRunsOn) {
    openPause();
    const float timerBefore = game_->waves().secondsToNextShark();
    runner_.tap(screenCentreOf(*button(0)));
    EXPECT_FALSE(engine::Director::instance().isPaused());
    EXPECT_TRUE(analyticsHas("event", "PauseScene:resume"));
    // A fifth of a second is 12 frames: the popup is still there after 11 and gone after one more.
    runner_.step(11);
    ASSERT_NE(pausePopup(), nullptr);
    runner_.step(1);
    EXPECT_EQ(pausePopup(), nullptr);
    // The time to the next shark has gone down, so the game's own clock runs again and not only
    // the engine.
    EXPECT_LT(game_->waves().secondsToNextShark(), timerBefore);
    runner_.touchBegan(0, DIM_AREA_POINT);
    EXPECT_EQ(game_->trailNode()->getChildrenCount(), 1u);
}

TEST_F(PausePopupTest, RestartAndMenuLeaveAtOnceThroughAFifthOfASecondFade) {
    struct Case {
        size_t button;
        const char* label;
        bool toGame;
    };
    // The restart button reports itself as "PauseScene:store".
    const Case cases[] = {{1, "PauseScene:store", true}, {2, "PauseScene:menu", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        openPause();
        engine::Scene* oldScene = runner_.runningScene();
        runner_.tap(screenCentreOf(*button(c.button)));
        EXPECT_FALSE(engine::Director::instance().isPaused());
        // Unlike resume, these two buttons remove the popup with the tap and without a delay.
        EXPECT_EQ(pausePopup(), nullptr);
        EXPECT_TRUE(analyticsHas("event", c.label));
        // The change starts at the end of the next frame and then takes 12 frames.
        runner_.step(12);
        // One frame has started the change and 11 of its 12 have passed, so one more step ends it.
        EXPECT_TRUE(engine::Director::instance().isInTransition());
        runner_.step(1);
        engine::Scene* next = runner_.runningScene();
        EXPECT_NE(next, oldScene);
        EXPECT_FALSE(engine::Director::instance().isInTransition());
        EXPECT_EQ(gameIn(next) != nullptr, c.toGame);
        EXPECT_EQ(menuIn(next) != nullptr, !c.toGame);
        // The scene just left took its game layer with it, so game_ must point into a new game
        // before the next case opens the popup.
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
    }
}

// Pressed five frames before the panel has slid in: the game's pause would come due during the
// resume's delayed removal or during the scene fade, where it would stop the engine for good.
TEST_F(PausePopupTest, AButtonPressedWhileThePanelSlidesInCancelsTheGamesPause) {
    struct Case {
        size_t button;
        const char* label;
    };
    const Case cases[] = {{0, "PauseScene:resume"}, {1, "PauseScene:store"}, {2, "PauseScene:menu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Scene* oldScene = runner_.runningScene();
        game_->btnPauseCallback();
        // 25 of the 30 slide frames: the engine's pause is still to come.
        runner_.step(25);
        runner_.tap(screenCentreOf(*button(c.button)));
        // Makes sure the tap hit the moving button, as a miss would make the checks below
        // meaningless.
        ASSERT_TRUE(analyticsHas("event", c.label));
        // 30 frames outlast the rest of the slide, the frame on which the pause was due, the 12
        // frames of the delayed removal and the 13 of the scene change.
        runner_.step(30);
        EXPECT_FALSE(engine::Director::instance().isPaused());
        EXPECT_FALSE(engine::Director::instance().isInTransition());
        if (c.button == 0) {
            EXPECT_EQ(runner_.runningScene(), oldScene);
            EXPECT_EQ(pausePopup(), nullptr);
            // Sharks can be paused one by one, so a running engine alone does not show that the
            // game goes on.
            for (const auto& shark : game_->sharks().all())
                EXPECT_FALSE(shark->isPaused());
        } else {
            EXPECT_NE(runner_.runningScene(), oldScene);
        }
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
    }
}

}  // namespace
}  // namespace popups_test
