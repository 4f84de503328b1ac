/*
 * Sends simulated touches to a button in a running scene and checks the events, clicks and
 * highlight that result. The fixture centres a 100 × 40 button on (500, 300) and attaches two
 * listeners, one collecting touch phases and one counting clicks. Tests that reuse the button for
 * several cases clear both records first, and each touch must leave the button ready for the next.
 */
#include "PictureFiles.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using ui::Button;
using ui::TouchEventType;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        normal_ = pictures_.make("button.png", 100, 40);
        scene_ = Scene::create();
        runner_.run(scene_);
        button_ = Button::create(normal_);
        // A fatal check, because the lines below use the button and would crash on a null one.
        ASSERT_TRUE(button_);
        button_->setPosition(500, 300);
        button_->addTouchEventListener([this](Button*, TouchEventType type) { events_.push_back(type); });
        button_->addClickEventListener([this](Button*) { ++clicks_; });
        scene_->addChild(button_);
    }

    PictureFiles pictures_;
    std::string normal_;
    HeadlessRunner runner_;
    Ref<Scene> scene_;
    Ref<Button> button_;
    std::vector<TouchEventType> events_;
    int clicks_ = 0;
};

TEST_F(ButtonTest, ReportsEveryPhaseOfATouch) {
    using T = TouchEventType;
    // One touch that begins at the button's centre, moves to a point, and is then either lifted
    // there or cancelled.
    struct Case {
        Vec2 moveTo;
        bool cancel;
        std::vector<TouchEventType> expected;
        int clicks;
        const char* what;
    };
    // The button covers x 450..550 and y 280..320, so (510, 305) is inside and (700, 300) is
    // outside. Lifting outside reports Canceled just as a system cancel does, and a click comes
    // only with Ended.
    const Case cases[] = {
        {{510, 305}, false, {T::Began, T::Moved, T::Ended}, 1, "lifted inside"},
        {{700, 300}, false, {T::Began, T::Moved, T::Canceled}, 0, "dragged away and lifted"},
        {{510, 305}, true, {T::Began, T::Moved, T::Canceled}, 0, "cancelled by the system"},
    };
    for (const Case& c : cases) {
        events_.clear();
        clicks_ = 0;
        runner_.touchBegan(0, {500, 300});
        EXPECT_TRUE(button_->isHighlighted()) << c.what;
        runner_.touchMoved(0, c.moveTo);
        if (c.cancel) {
            runner_.touchCancelled(0, c.moveTo);
        } else {
            runner_.touchEnded(0, c.moveTo);
        }
        EXPECT_EQ(events_, c.expected) << c.what;
        EXPECT_EQ(clicks_, c.clicks) << c.what;
        EXPECT_FALSE(button_->isHighlighted()) << c.what;
    }
}

TEST_F(ButtonTest, HitTestingHonoursScaleAndRotation) {
    struct Case {
        float scale, rotation;
        Vec2 point;
        bool hit;
    };
    // 100 × 40 centred on (500, 300). Scaled by 2: x 400..600, y 260..340. Turned 90°: x 480..520,
    // y 250..350.
    const Case cases[] = {
        {1, 0, {545, 315}, true},   {1, 0, {555, 300}, false}, {1, 0, {500, 325}, false},
        {2, 0, {590, 335}, true},   {2, 0, {610, 300}, false}, {2, 0, {500, 345}, false},
        {1, 90, {500, 345}, true},  {1, 90, {515, 260}, true}, {1, 90, {545, 300}, false},
        {1, 90, {525, 300}, false}, {1, 45, {530, 270}, true}, {1, 45, {540, 340}, false},
    };
    for (const Case& c : cases) {
        button_->setScale(c.scale);
        button_->setRotation(c.rotation);
        events_.clear();
        runner_.tap(c.point);
        // Any recorded event counts as a hit, since a touch that misses the button reports
        // nothing.
        EXPECT_EQ(!events_.empty(), c.hit)
            << "scale " << c.scale << " rotation " << c.rotation << " at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(ButtonTest, DisabledOrHiddenButtonIgnoresTouches) {
    button_->setEnabled(false);
    runner_.tap({500, 300});
    // Enabled again before hiding, so the second tap tests visibility alone.
    button_->setEnabled(true);
    button_->setVisible(false);
    runner_.tap({500, 300});
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonTest, ClickMayRemoveTheButton) {
    Button* raw = button_.get();
    // Captures a raw pointer, because a counted reference stored in the button's own listener
    // would keep the button alive.
    button_->addClickEventListener([raw](Button*) { raw->removeFromParent(); });
    // Gives up the fixture's reference, so removal from the scene during the click can release the
    // button while it is still handling the touch.
    button_ = nullptr;
    runner_.tap({500, 300});
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ButtonTest, ButtonRemovedDuringATouchForgetsItAndTakesTheNextOne) {
    using T = TouchEventType;
    // Removal with and without cleanup must both end the touch. The fixture's reference keeps the
    // button alive while it is outside the scene.
    for (const bool cleanup : {false, true}) {
        events_.clear();
        clicks_ = 0;
        runner_.touchBegan(0, {500, 300});
        ASSERT_TRUE(button_->isHighlighted()) << cleanup;
        button_->removeFromParentAndCleanup(cleanup);
        runner_.touchEnded(0, {500, 300});
        EXPECT_FALSE(button_->isHighlighted()) << cleanup;
        scene_->addChild(button_);
        runner_.tap({500, 300});
        // The interrupted touch leaves a single Began, with neither Ended nor Canceled after it.
        // The other two events and the one click come from the tap after the button is back.
        EXPECT_EQ(events_, (std::vector<TouchEventType>{T::Began, T::Began, T::Ended})) << cleanup;
        EXPECT_EQ(clicks_, 1) << cleanup;
    }
}

TEST_F(ButtonTest, TitleIsACentredLabel) {
    button_->setTitleText("BUY");
    ASSERT_TRUE(button_->getTitleLabel());
    EXPECT_EQ(button_->getTitleLabel()->getString(), "BUY");
    // Half of the 100 × 40 picture size, in the button's own coordinates rather than the scene's.
    EXPECT_EQ(button_->getTitleLabel()->getPosition(), (Vec2{50, 20}));
    button_->setTitleText("SOLD");
    EXPECT_EQ(button_->getTitleText(), "SOLD");
}

// Needs no fixture, so it uses TEST under another suite name; GoogleTest does not allow TEST and
// TEST_F in the same suite.
TEST(ButtonPictures, MissingPictureLogsOneLineNamingItAndCreatesNothing) {
    ScopedLogCapture capture;
    EXPECT_FALSE(Button::create("no/such/button.png"));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("no/such/button.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
