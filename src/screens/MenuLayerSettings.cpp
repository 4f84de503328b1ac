// The settings button and the sound and music switches it slides out.
#include "app/SoundHelper.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/MenuLayer.h"
#include "screens/SettingsLayer.h"
#include "services/GAHelper.h"

namespace com::kolta::deepfin {
namespace {

constexpr int Z_SETTINGS_BUTTON = 5;
constexpr int Z_SETTINGS_MENU = 13;
constexpr int Z_SWITCH_ICON = 10;
constexpr float TURN_SECONDS = 0.25f;
constexpr float OPEN_ANGLE = 80.0f;
constexpr float HIDE_DELAY_SECONDS = 0.2f;
constexpr float SOUND_SWITCH_OFFSET = -1.25f;  // in settings button widths
constexpr float MUSIC_SWITCH_OFFSET = -2.5f;
constexpr float MORE_OFFSET = -3.75f;
constexpr float FADE_SECONDS = 0.25f;
constexpr size_t SWITCH_OFF = 1;
// Marks the actions of one open or close, so the next tap can stop them half way.
constexpr int SETTINGS_ACTION_TAG = 0x5e77;

// A two-state switch: state 0 "btn_sound_on.png", state 1 "btn_sound_off.png", with `icon` centred on it.
engine::Ref<engine::MenuItemToggle> createSwitch(const char* icon, engine::MenuCallback callback) {
    auto on = engine::MenuItemImage::create("btn_sound_on.png", "btn_sound_on.png", nullptr);
    auto off = engine::MenuItemImage::create("btn_sound_off.png", "btn_sound_off.png", nullptr);
    if (!on || !off)
        return nullptr;
    auto toggle = engine::MenuItemToggle::createWithCallback(std::move(callback), {on, off});
    if (!toggle)
        return nullptr;
    if (auto iconSprite = engine::Sprite::create(icon)) {
        const engine::Size size = toggle->getContentSize();
        iconSprite->setPosition(size.width / 2, size.height / 2);
        toggle->addChild(iconSprite, Z_SWITCH_ICON);
    }
    return toggle;
}

// A turn by the exact difference lands on `degrees` exactly, which the next tap's test for 0 relies on.
engine::Ref<engine::Action> turnTo(const engine::Node& node, float degrees) {
    return engine::RotateBy::create(TURN_SECONDS, degrees - node.getRotation());
}

void runTagged(engine::Node* node, engine::Ref<engine::Action> action) {
    if (!node)
        return;
    node->stopActionByTag(SETTINGS_ACTION_TAG);
    action->setTag(SETTINGS_ACTION_TAG);
    node->runAction(std::move(action));
}

}  // namespace

void MenuLayer::initSettings() {
    auto button = engine::ui::Button::create("btn_setting.png");
    if (!button)
        return;
    button->addClickEventListener([this](engine::ui::Button*) { btnSettingsCallback(); });
    settingsButton = button.get();
    addChild(button, Z_SETTINGS_BUTTON);

    SoundHelper& sound = context.sound;
    auto soundToggle =
        createSwitch("img_sound.png", [this](engine::MenuItem* item) { btnSoundCallback(item); });
    auto musicToggle =
        createSwitch("img_music.png", [this](engine::MenuItem* item) { btnMusicCallback(item); });
    if (!soundToggle || !musicToggle)
        return;
    if (sound.isBackgroundMusicEnabled()) {
        sound.playBackgroundMusic("sounds/menumusic.wav");
    } else {
        musicToggle->setSelectedIndex(SWITCH_OFF);
    }
    if (!sound.isSoundEnabled())
        soundToggle->setSelectedIndex(SWITCH_OFF);
    soundSwitch = soundToggle.get();
    musicSwitch = musicToggle.get();
    auto more = engine::MenuItemImage::create("btn_sound_on.png", "btn_sound_on.png",
                                              [this](engine::MenuItem*) { btnMoreSettingsCallback(); });
    std::vector<engine::Ref<engine::MenuItem>> items = {soundToggle, musicToggle};
    if (more) {
        if (auto icon = engine::Sprite::create("img_more.png")) {
            const engine::Size size = more->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            more->addChild(icon, Z_SWITCH_ICON);
        }
        moreSettingsItem = more.get();
        more->setPosition(0, 0);
        items.push_back(more);
    }

    // The menu sits on the settings button (see layout); the switches slide out of it.
    auto menu = engine::Menu::create(std::move(items));
    soundToggle->setPosition(0, 0);
    musicToggle->setPosition(0, 0);
    menu->setVisible(false);
    settingsMenu = menu.get();
    addChild(menu, Z_SETTINGS_MENU);
}

void MenuLayer::btnSettingsCallback() {
    context.analytics.logButtonEvent("MenuScene:settings", 0);
    context.sound.playEffect("sounds/button.wav");
    if (!settingsButton || !settingsMenu)
        return;
    // A tap while the button still turns closes: the turn and slides under way are replaced, so the
    // button always comes to rest at exactly 0 or 80 degrees. The switches start under the button and
    // take taps only once they are out, so such a tap reaches the button, not a passing switch.
    settingsMenu->setEnabled(false);
    if (settingsButton->getRotation() == 0) {
        const float width = settingsButton->getContentSize().width;
        runTagged(settingsButton, turnTo(*settingsButton, OPEN_ANGLE));
        settingsMenu->setVisible(true);
        runTagged(settingsMenu, engine::Sequence::create({engine::DelayTime::create(TURN_SECONDS),
                                                          engine::CallFunc::create([menu = settingsMenu] {
                                                              menu->setEnabled(true);
                                                          })}));
        runTagged(soundSwitch, engine::MoveTo::create(TURN_SECONDS, {SOUND_SWITCH_OFFSET * width, 0}));
        runTagged(musicSwitch, engine::MoveTo::create(TURN_SECONDS, {MUSIC_SWITCH_OFFSET * width, 0}));
        runTagged(moreSettingsItem, engine::MoveTo::create(TURN_SECONDS, {MORE_OFFSET * width, 0}));
    } else {
        runTagged(settingsButton, turnTo(*settingsButton, 0));
        runTagged(soundSwitch, engine::MoveTo::create(TURN_SECONDS, {0, 0}));
        runTagged(musicSwitch, engine::MoveTo::create(TURN_SECONDS, {0, 0}));
        runTagged(moreSettingsItem, engine::MoveTo::create(TURN_SECONDS, {0, 0}));
        runTagged(settingsMenu, engine::Sequence::create(
                                    {engine::DelayTime::create(HIDE_DELAY_SECONDS), engine::Hide::create()}));
    }
}

void MenuLayer::btnMoreSettingsCallback() {
    context.analytics.logButtonEvent("MenuScene:moreSettings", 0);
    context.sound.playEffect("sounds/button.wav");
    engine::Director::instance().replaceScene(SettingsLayer::createScene(context),
                                              engine::Transition::fade(FADE_SECONDS));
}

void MenuLayer::btnSoundCallback(engine::Node*) {
    SoundHelper& sound = context.sound;
    sound.setSoundEnabled(!sound.isSoundEnabled());
    sound.playEffect("sounds/button.wav");
}

void MenuLayer::btnMusicCallback(engine::Node*) {
    SoundHelper& sound = context.sound;
    if (sound.isBackgroundMusicEnabled()) {
        sound.stopBackgroundMusic();
        sound.setBackgroundMusicEnabled(false);
    } else {
        sound.setBackgroundMusicEnabled(true);
        sound.playBackgroundMusic("sounds/menumusic.wav");
    }
    sound.playEffect("sounds/button.wav");
}

}  // namespace com::kolta::deepfin
