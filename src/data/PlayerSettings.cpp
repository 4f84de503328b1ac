/*
 * Passes two settings straight to and from the settings store and keeps no copy of them here. The
 * game speed is checked against the offered list both when read and when written, so callers get a
 * listed percentage whatever the store holds.
 */
#include "data/PlayerSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"

#include <algorithm>
#include <string>

namespace com::kolta::deepfin::PlayerSettings {
namespace {

constexpr const char* KEY_GAME_SPEED = "key_game_speed";
constexpr const char* KEY_HIGH_CONTRAST = "key_high_contrast_symbols";

bool isOffered(int percent) {
    return std::find(GAME_SPEEDS.begin(), GAME_SPEEDS.end(), percent) != GAME_SPEEDS.end();
}

}  // namespace

int gameSpeedPercent() {
    const int stored = engine::Settings::instance().getInt(KEY_GAME_SPEED, GAME_SPEEDS[0]);
    if (isOffered(stored))
        return stored;
    // Lives as long as the program, so even a second, different bad value is not logged.
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::logWarning("settings: game speed " + std::to_string(stored) + " % is not offered; using " +
                           std::to_string(GAME_SPEEDS[0]) + " %");
    }
    // The stored value itself stays until setGameSpeedPercent replaces it.
    return GAME_SPEEDS[0];
}

void setGameSpeedPercent(int percent) {
    engine::Settings& settings = engine::Settings::instance();
    // A speed that is not offered, such as 90, is stored as 100, not as the nearest one.
    settings.setInt(KEY_GAME_SPEED, isOffered(percent) ? percent : GAME_SPEEDS[0]);
    settings.flush();
}

float gameSpeedFactor() {
    // The float division matters: in whole numbers 85 / 100 would be 0.
    return static_cast<float>(gameSpeedPercent()) / 100.0f;
}

bool highContrastSymbols() {
    return engine::Settings::instance().getBool(KEY_HIGH_CONTRAST, false);
}

void setHighContrastSymbols(bool on) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(KEY_HIGH_CONTRAST, on);
    settings.flush();
}

}  // namespace com::kolta::deepfin::PlayerSettings
