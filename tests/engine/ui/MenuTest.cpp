/*
 * Taps and drags on menus in a running scene and checks which item callbacks fire and which item
 * pictures show. The fixture writes a red and a green 100 × 50 picture and starts an empty scene;
 * each test builds its own menu and adds it. A menu sits at the screen centre, so an item left at
 * its default position is hit at (568, 320).
 */
#include "PictureFiles.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        normal_ = pictures_.make("normal.png", 100, 50, {255, 0, 0, 255});
        pressed_ = pictures_.make("pressed.png", 100, 50, {0, 255, 0, 255});
        scene_ = Scene::create();
        runner_.run(scene_);
    }

    PictureFiles pictures_;
    std::string normal_, pressed_;
    HeadlessRunner runner_;
    Ref<Scene> scene_;
};

TEST_F(MenuTest, SitsAtTheCentreOfTheVisibleArea) {
    auto menu = Menu::create();
    // The centre of a visible area of 1136 × 640. Touch points in the other tests rely on this
    // position.
    EXPECT_EQ(menu->getPosition(), (Vec2{568, 320}));
}

TEST_F(MenuTest, ImageItemFiresOnTouchEndedInsideOnly) {
    int fired = 0;
    auto item = MenuItemImage::create(normal_, pressed_, [&](MenuItem*) { ++fired; });
    ASSERT_TRUE(item);
    item->setPosition(-200, 0);  // centred at (368, 320) on screen: x 318..418, y 295..345
    scene_->addChild(Menu::create({item}));

    struct Case {
        Vec2 began, ended;
        int fires;
        const char* what;
    };
    // Both ends of the touch matter: it has to begin on the item and be lifted on it. The second
    // case runs almost from corner to corner, and the last one misses the top edge at y 345 by 5
    // units.
    const Case cases[] = {
        {{368, 320}, {368, 320}, 1, "tap inside"},
        {{320, 300}, {410, 340}, 1, "moved within the item"},
        {{368, 320}, {500, 320}, 0, "dragged off before lifting"},
        {{200, 320}, {368, 320}, 0, "began outside"},
        {{368, 350}, {368, 350}, 0, "just above"},
    };
    for (const Case& c : cases) {
        fired = 0;
        runner_.touchBegan(0, c.began);
        runner_.touchMoved(0, c.ended);
        runner_.touchEnded(0, c.ended);
        EXPECT_EQ(fired, c.fires) << c.what;
        // Checked after every case, because an item left selected would carry over into the next
        // touch.
        EXPECT_FALSE(item->isSelected()) << c.what;
    }
}

TEST_F(MenuTest, ImageItemShowsThePressedPictureWhileTheFingerIsOnIt) {
    auto item = MenuItemImage::create(normal_, pressed_, nullptr);
    scene_->addChild(Menu::create({item}));
    runner_.touchBegan(0, {568, 320});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Moving off the item brings the normal picture back while the finger is still down, before
    // the touch ends. The cancel that follows must not change that.
    runner_.touchMoved(0, {900, 320});
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    runner_.touchCancelled(0, {900, 320});
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DisabledItemsAndHiddenMenusIgnoreTaps) {
    int fired = 0;
    auto item = MenuItemImage::create(normal_, pressed_, [&](MenuItem*) { ++fired; });
    auto menu = Menu::create({item});
    scene_->addChild(menu);
    item->setEnabled(false);
    runner_.tap({568, 320});
    item->setEnabled(true);
    menu->setVisible(false);
    runner_.tap({568, 320});
    EXPECT_EQ(fired, 0);
    // The last tap shows that the point does hit the item, so the two ignored taps were refused
    // because of the disabled and hidden states and not for a wrong position.
    menu->setVisible(true);
    runner_.tap({568, 320});
    EXPECT_EQ(fired, 1);
}

TEST_F(MenuTest, ToggleAdvancesItsStateOnEveryTapAndWraps) {
    std::vector<size_t> seen;
    auto on = MenuItemImage::create(normal_, normal_, nullptr);
    auto off = MenuItemImage::create(pressed_, pressed_, nullptr);
    auto toggle = MenuItemToggle::createWithCallback(
        [&](MenuItem* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
        {on, off});
    ASSERT_TRUE(toggle);
    scene_->addChild(Menu::create({toggle}));
    for (int i = 0; i < 3; ++i)
        runner_.tap({568, 320});
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0, 1}));
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(on->isVisible());
    toggle->setSelectedIndex(0);
    // Setting the index from code changes the visible item without calling the callback, so the
    // list keeps its three entries.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(on->isVisible());
}

TEST_F(MenuTest, TopMostMenuClaimsTheTouchAndSwallowsIt) {
    int below = 0, above = 0;
    // Both items lie on the same spot and differ in z order alone. The menu with order 2 must take
    // the tap and keep it from the one with order 1.
    scene_->addChild(Menu::create({MenuItemImage::create(normal_, "", [&](MenuItem*) { ++below; })}), 1);
    scene_->addChild(Menu::create({MenuItemImage::create(normal_, "", [&](MenuItem*) { ++above; })}), 2);
    runner_.tap({568, 320});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenuThatOwnsIt) {
    // Declared before the item because the callback captures it by reference; it receives its
    // value once the menu exists, which is before any tap.
    Menu* menu = nullptr;
    {
        auto item = MenuItemImage::create(normal_, "", [&](MenuItem*) { menu->removeFromParent(); });
        auto owned = Menu::create({item});
        menu = owned.get();
        scene_->addChild(owned);  // the scene holds the only reference from here on
    }
    // The callback destroys the menu and its item while they are still delivering this tap, so
    // both must last until the callback has returned.
    runner_.tap({568, 320});
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MenuTest, MenuRemovedDuringATouchForgetsItAndTakesTheNextOne) {
    for (const bool cleanup : {false, true}) {
        int fired = 0;
        auto item = MenuItemImage::create(normal_, pressed_, [&](MenuItem*) { ++fired; });
        auto menu = Menu::create({item});
        scene_->addChild(menu);
        runner_.touchBegan(0, {568, 320});
        ASSERT_TRUE(item->isSelected()) << cleanup;
        // The local reference keeps the menu alive outside the scene. Leaving must deselect the
        // item and restore its normal picture at once, since the lift that follows no longer
        // reaches it and must not fire the callback.
        menu->removeFromParentAndCleanup(cleanup);
        runner_.touchEnded(0, {568, 320});
        EXPECT_FALSE(item->isSelected()) << cleanup;
        EXPECT_TRUE(item->getNormalImage()->isVisible()) << cleanup;
        EXPECT_EQ(fired, 0) << cleanup;
        scene_->addChild(menu);
        runner_.tap({568, 320});
        EXPECT_EQ(fired, 1) << cleanup;
        // Clears the spot for the next round, which builds a new menu at the same place.
        menu->removeFromParent();
    }
}

TEST_F(MenuTest, MissingPictureLogsOneLineNamingItAndCreatesNothing) {
    ScopedLogCapture capture;
    // The first picture exists, so the single log line has to name the second one, whose path was
    // never written.
    EXPECT_FALSE(MenuItemImage::create(normal_, pictures_.missing("gone.png"), nullptr));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("gone.png"), std::string::npos);
}

}  // namespace
}  // namespace engine
