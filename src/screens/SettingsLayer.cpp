/*
 * Shows five settings as rows of options and applies a choice as soon as it is made. init() reads
 * the current values to mark each row's chosen option, and a row reports a new choice to choose()
 * by its index. That index is the only link between a caption and its value, so captions and value
 * tables must keep the same order. choose() applies the value, flushes the settings and logs the
 * choice.
 */
#include "screens/SettingsLayer.h"

#include "app/SoundHelper.h"
#include "data/PlayerSettings.h"
#include "engine/base/Settings.h"
#include "gesture/GestureRecognizer.h"
#include "screens/ChoiceRow.h"

#include <string>

namespace com::kolta::deepfin {
namespace {

constexpr const char* MENU_MUSIC = "sounds/menumusic.wav";
// Row names for analytics, in Row order.
constexpr const char* ROW_NAMES[] = {"Sound", "Music", "Speed", "Matching", "Contrast"};
// The matching methods offered, in option order, and how the row names them.
constexpr const char* METHODS[] = {DEFAULT_RECOGNITION_METHOD, DollarRecognizer::METHOD_GOLDEN_SEARCH};
constexpr const char* METHOD_NAMES[] = {"Game", "Golden"};
// These match the order of the captions {"ON", "OFF"} in init().
constexpr size_t ON = 0;
constexpr size_t OFF = 1;
// In panel coordinates (900 x 470).
constexpr float ROW_LEFT = 60;
constexpr float OPTIONS_LEFT = 400;
constexpr float OPTION_WIDTH = 150;
constexpr float TOP_ROW_Y = 395;
// The five rows stand at 395, 315, 235, 155 and 75.
constexpr float ROW_STEP = 80;

size_t onOff(bool on) {
    return on ? ON : OFF;
}

size_t methodIndex(const GestureRecognizer& recognizer) {
    // Any method other than the second one shows as the first option.
    return recognizer.method() == METHODS[1] ? 1 : 0;
}

size_t speedIndex() {
    const int percent = PlayerSettings::gameSpeedPercent();
    for (size_t i = 0; i < PlayerSettings::GAME_SPEEDS.size(); ++i)
        if (PlayerSettings::GAME_SPEEDS[i] == percent)
            return i;
    // A stored speed that is not among those offered marks the first option; the stored value
    // itself is left as it is.
    return 0;
}

}  // namespace

engine::Ref<engine::Scene> SettingsLayer::createScene(GameContext& context) {
    auto scene = engine::Scene::create();
    if (auto layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<SettingsLayer> SettingsLayer::create(GameContext& context) {
    return engine::makeInitialized(new SettingsLayer(context));
}

bool SettingsLayer::init() {
    if (!initFrame("SETTINGS", "Settings Screen"))
        return false;
    SoundHelper& sound = context.sound;
    addRow(ROW_SOUND, "Sound", {"ON", "OFF"}, onOff(sound.isSoundEnabled()));
    addRow(ROW_MUSIC, "Music", {"ON", "OFF"}, onOff(sound.isBackgroundMusicEnabled()));
    std::vector<std::string> speeds;
    // Captions come from the same table that choose() indexes, so the two can't drift apart.
    for (int percent : PlayerSettings::GAME_SPEEDS)
        speeds.push_back(std::to_string(percent) + " %");
    addRow(ROW_SPEED, "Game speed", speeds, speedIndex());
    addRow(ROW_MATCHING, "Matching", {"GAME", "GOLDEN"}, methodIndex(context.recognizer));
    addRow(ROW_CONTRAST, "High contrast", {"ON", "OFF"}, onOff(PlayerSettings::highContrastSymbols()));
    layout();
    return true;
}

void SettingsLayer::addRow(Row row, const char* caption, std::vector<std::string> options, size_t chosen) {
    auto node = ChoiceRow::create(context.sound, caption, options, chosen,
                                  [this, row](size_t option) { choose(row, option); });
    // A row that can't be created leaves its entry null, and layout() skips it without closing the
    // gap.
    if (!node)
        return;
    rows[row] = node.get();
    panel->addChild(node);
}

void SettingsLayer::layout() {
    SubScreenLayer::layout();
    for (int row = 0; row < ROW_COUNT; ++row) {
        if (!rows[row])
            continue;
        rows[row]->setPosition(ROW_LEFT, TOP_ROW_Y - ROW_STEP * static_cast<float>(row));
        // The options' offset counts from the row's own left edge: 400 - 60 = 340.
        rows[row]->layout(OPTIONS_LEFT - ROW_LEFT, OPTION_WIDTH);
    }
}

void SettingsLayer::choose(Row row, size_t option) {
    SoundHelper& sound = context.sound;
    // Meaningful only for the on/off rows; for speed and matching, `option` is an index into their
    // tables.
    const bool on = option == ON;
    switch (row) {
        case ROW_SOUND:
            sound.setSoundEnabled(on);
            break;
        case ROW_MUSIC:
            // Choosing the current state again must not start the music over. The break leaves
            // only the switch, so the choice is still flushed and logged.
            if (on == sound.isBackgroundMusicEnabled())
                break;
            if (on) {
                sound.setBackgroundMusicEnabled(true);
                sound.playBackgroundMusic(MENU_MUSIC);
            } else {
                sound.stopBackgroundMusic();
                sound.setBackgroundMusicEnabled(false);
            }
            break;
        case ROW_SPEED:
            PlayerSettings::setGameSpeedPercent(PlayerSettings::GAME_SPEEDS[option]);
            break;
        case ROW_MATCHING:
            context.recognizer.chooseMethod(METHODS[option]);
            break;
        case ROW_CONTRAST:
            PlayerSettings::setHighContrastSymbols(on);
            break;
        case ROW_COUNT:
            // ROW_COUNT is no row, and going on would read past the end of ROW_NAMES.
            return;
    }
    engine::Settings::instance().flush();
    // The second matching option, for example, is logged as "Matching Golden", and a speed as its
    // bare number without the percent sign.
    const std::string value = row == ROW_SPEED      ? std::to_string(PlayerSettings::GAME_SPEEDS[option])
                              : row == ROW_MATCHING ? METHOD_NAMES[option]
                                                    : (on ? "On" : "Off");
    logButton(std::string(ROW_NAMES[row]) + " " + value);
}

}  // namespace com::kolta::deepfin
