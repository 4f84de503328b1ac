/*
 * Taps options on the settings screen and checks that each tapped one is logged, stored and shown
 * as chosen when the screen is built again, then checks the ways in from the menu and back out to
 * it. openSettings has to run before choose, because it sets the pointer through which choose
 * finds its rows. Within a test the stored settings carry over from one case to the next, while
 * the screen is a new one each time.
 */
#include "MenuFixture.h"
#include "app/SoundHelper.h"
#include "data/PlayerSettings.h"
#include "gesture/GestureRecognizer.h"
#include "screens/ChoiceRow.h"
#include "screens/SettingsLayer.h"

#include <functional>

namespace {

using com::kolta::SoundHelper;
using com::kolta::deepfin::ChoiceRow;
using com::kolta::deepfin::MenuLayer;
using com::kolta::deepfin::SettingsLayer;
namespace PlayerSettings = com::kolta::deepfin::PlayerSettings;

class SettingsLayerTest : public MenuFixture {
protected:
    SettingsLayer& openSettings() {
        auto scene = SettingsLayer::createScene(context());
        runner.run(scene);
        if (runner.runningScene() != scene.get())
            runner.step();  // a replacement takes effect at the end of the frame
        // The unchecked cast relies on the settings layer being the first child of its scene.
        settings = static_cast<SettingsLayer*>(runner.runningScene()->getChildren().at(0).get());
        return *settings;
    }
    // A failed assertion leaves only this helper, so the calling test still runs on to its own
    // checks.
    void choose(SettingsLayer::Row row, size_t option) {
        ChoiceRow* choices = settings->getRow(row);
        ASSERT_NE(choices, nullptr);
        tapOn(*choices->getOption(option));
    }
    bool onMenu() const {
        return dynamic_cast<MenuLayer*>(runner.runningScene()->getChildren().at(0).get()) != nullptr;
    }

    // Not owned: it points into the scene opened last and has to be set again by openSettings once
    // that scene is replaced.
    SettingsLayer* settings = nullptr;
};

// Each choice is stored at once: a new process (the store read again) sees it, and the screen opened
// again shows it.
TEST_F(SettingsLayerTest, EveryChoiceIsStoredAtOnceAndShownNextTime) {
    struct Case {
        SettingsLayer::Row row;
        size_t option;
        const char* event;
        std::function<bool()> stored;
    };
    // The cases run in this order on the same stored settings. Music Off comes before Music On and
    // Golden before Game, so each later choice has a different value to replace.
    const Case cases[] = {
        {SettingsLayer::ROW_SOUND, 1, "Sound Off", [this] { return !context().sound.isSoundEnabled(); }},
        {SettingsLayer::ROW_MUSIC, 1, "Music Off",
         [this] { return !context().sound.isBackgroundMusicEnabled(); }},
        {SettingsLayer::ROW_SPEED, 2, "Speed 70", [] { return PlayerSettings::gameSpeedPercent() == 70; }},
        {SettingsLayer::ROW_CONTRAST, 0, "Contrast On", [] { return PlayerSettings::highContrastSymbols(); }},
        {SettingsLayer::ROW_MATCHING, 1, "Matching Golden",
         [] {
             return engine::Settings::instance().getString(com::kolta::RECOGNIZER_SETTING_KEY, "") ==
                    DollarRecognizer::METHOD_GOLDEN_SEARCH;
         }},
        {SettingsLayer::ROW_MATCHING, 0, "Matching Game",
         [] {
             return engine::Settings::instance().getString(com::kolta::RECOGNIZER_SETTING_KEY, "") ==
                    com::kolta::DEFAULT_RECOGNITION_METHOD;
         }},
        {SettingsLayer::ROW_MUSIC, 0, "Music On",
         [this] { return context().sound.isBackgroundMusicEnabled(); }},
    };
    openSettings();
    EXPECT_TRUE(journalHas("screen Settings Screen"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        choose(c.row, c.option);
        // For the speed case the whole line is "event ui_action button_click Settings Screen:Speed
        // 70 0": the 70 ends the label and the 0 is the event's value.
        EXPECT_TRUE(
            journalHas(std::string("event ui_action button_click Settings Screen:") + c.event + " 0"));
        engine::Settings::instance().reload();
        EXPECT_TRUE(c.stored());
        // The new screen never received the tap, so the option it shows as chosen comes from the
        // game's state and not from the old row.
        openSettings();
        EXPECT_EQ(settings->getRow(c.row)->getChosen(), c.option);
    }
}

TEST_F(SettingsLayerTest, TheCloseButtonAndTheBackKeyLeadToTheMenu) {
    // Both closures read the settings pointer when they are called. openSettings builds another
    // screen for each pass, so a pointer captured here would be out of date.
    const std::function<void()> leaves[] = {
        [this] { tapOn(*settings->getCloseButton()); },
        [this] { runner.backKey(); },
    };
    for (const auto& leave : leaves) {
        openSettings();
        leave();
        runner.step(20);
        EXPECT_TRUE(onMenu());
    }
}

TEST_F(SettingsLayerTest, TheMenuSettingsButtonSlidesOutTheWayToTheSettingsScreen) {
    openMenu();
    tapOn(*menu->getSettingsButton());
    // The slide gets 20 frames before the item it brings out is looked up and tapped.
    runner.step(20);
    ASSERT_NE(menu->getMoreSettingsItem(), nullptr);
    tapOn(*menu->getMoreSettingsItem());
    runner.step(20);
    EXPECT_NE(dynamic_cast<SettingsLayer*>(runner.runningScene()->getChildren().at(0).get()), nullptr);
    EXPECT_TRUE(journalHas("event ui_action button_click MenuScene:moreSettings 0"));
}

}  // namespace
