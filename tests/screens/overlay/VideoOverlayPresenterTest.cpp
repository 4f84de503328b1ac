/*
 * Shows and hides the overlay over a bare scene whose single layer stands in for the game and
 * counts the touches that reach it. The presenter is given no scene, so the fixture has to run one
 * before show is called. The tests then inspect the overlay's parent, size, children and colours
 * through the presenter, and check that hiding it uncovers the layer again.
 */
#include "engine/base/FileLookup.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "screens/overlay/VideoOverlayPresenter.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

class VideoOverlayPresenterTest : public testing::Test {
protected:
    void SetUp() override {
        engine::FileLookup::instance().setResourceRoot(DEEPFIN_RESOURCE_ROOT);
        scene = engine::Scene::create();
        game = engine::Layer::create();
        scene->addChild(game);
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*) {
            ++touchesBelow;
            // Returning true claims the touch, as a game layer would.
            return true;
        };
        // This priority follows the layer's place in the scene, so a listener on a node drawn
        // above it is asked first and can swallow the touch.
        engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                 game.get());
        runner.run(scene);
    }

    int touchesBelow = 0;
    engine::HeadlessRunner runner;
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Layer> game;
    // Members are destroyed in reverse order, so the presenter goes first, while the scene, the
    // layer and the runner still exist.
    VideoOverlayPresenter presenter;
};

TEST_F(VideoOverlayPresenterTest, CoversTheSceneAndSwallowsTouchesUntilHidden) {
    presenter.show("Level Complete", 1.5f);
    ASSERT_NE(presenter.overlay(), nullptr);
    EXPECT_EQ(presenter.overlay()->getParent(), scene.get());
    EXPECT_EQ(presenter.overlay()->getContentSize(), engine::Director::instance().getVisibleSize());

    runner.tap({568, 320});
    EXPECT_EQ(touchesBelow, 0);

    presenter.hide();
    EXPECT_EQ(presenter.overlay(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // The same point is tapped again: the count of 1 shows that the listener works and that the
    // earlier 0 was due to the overlay.
    runner.tap({568, 320});
    EXPECT_EQ(touchesBelow, 1);
}

// It says what it is, never the ad location, and keeps its texts in the upper part of the screen, clear of
// the middle where the shop's Watch Video row is.
TEST_F(VideoOverlayPresenterTest, SaysWhatItIsAboveTheMiddleOfTheScreen) {
    presenter.show("Level Complete", 1.5f);
    ASSERT_NE(presenter.overlay(), nullptr);
    const float middle = engine::Director::instance().getVisibleSize().height * 0.5f;
    int texts = 0;
    for (const auto& child : presenter.overlay()->getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!label)
            continue;
        ++texts;
        EXPECT_EQ(label->getString().find("Level Complete"), std::string::npos);
        // y grows upwards and the position is taken as the label's centre, so this is its lower
        // edge. A label 30 high placed 60 above the middle ends at 45 above it and passes.
        EXPECT_GT(label->getPositionY() - label->getContentSize().height / 2, middle + 40)
            << label->getString();
    }
    // The count keeps the loop from passing without having checked a label.
    EXPECT_EQ(texts, 2);
}

// The page is dimmed by a dark layer behind the plate, the title, the line and the bar, which keep
// their own colours: a dimming parent would draw them all black.
TEST_F(VideoOverlayPresenterTest, TheDimmingLiesBehindTheTextsAndTheBarWithoutTintingThem) {
    presenter.show("Level Complete", 1.5f);
    ASSERT_NE(presenter.overlay(), nullptr);
    const engine::Node& overlay = *presenter.overlay();
    EXPECT_EQ(overlay.getDisplayedColor(), engine::Color3B::white());
    EXPECT_EQ(overlay.getDisplayedOpacity(), 255);
    const engine::LayerColor* dim = nullptr;
    int parts = 0;
    for (const auto& child : overlay.getChildren()) {
        const auto* layer = dynamic_cast<const engine::LayerColor*>(child.get());
        // The dimming layer is told apart by its full-screen size, so a smaller colour layer still
        // counts as one of the parts.
        if (layer && layer->getContentSize() == engine::Director::instance().getVisibleSize()) {
            dim = layer;
            continue;
        }
        ++parts;
        // Equal displayed and own values mean that the parent passes down no tint or fading.
        EXPECT_EQ(child->getDisplayedColor(), child->getColor());
        EXPECT_EQ(child->getDisplayedOpacity(), child->getOpacity());
    }
    EXPECT_EQ(parts, 5);  // the plate, the title, the line, the track and the bar
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor(), engine::Color3B::black());
    EXPECT_LT(dim->getOpacity(), 255);
    // This needs a second pass, since the dimming layer may come after other children in the list.
    // A strictly lower order puts it behind them whatever the order in which they were added.
    for (const auto& child : overlay.getChildren()) {
        if (child.get() != dim) {
            EXPECT_LT(dim->getLocalZOrder(), child->getLocalZOrder());
        }
    }
}

TEST_F(VideoOverlayPresenterTest, ShowingTwiceKeepsOneOverlayAndHidingAfterTheSceneWentIsHarmless) {
    presenter.show("Level Complete", 1.5f);
    presenter.show("Level Complete", 1.5f);
    // The two children are the game layer and one overlay.
    EXPECT_EQ(scene->getChildrenCount(), 2u);

    // The old scene stops running but stays alive through the fixture's reference. The first hide
    // therefore meets an overlay outside the running scene, and the second has nothing left to
    // hide.
    runner.run(engine::Scene::create());
    runner.step();
    presenter.hide();
    presenter.hide();
    EXPECT_EQ(presenter.overlay(), nullptr);
}

}  // namespace
}  // namespace com::kolta::deepfin
