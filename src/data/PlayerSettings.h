#pragma once

#include <array>

namespace com::kolta::deepfin {

// The player's choices from the settings screen beyond sound and music, kept in the settings store and
// read on every call, so a change applies from the next game (speed) or the next shark (contrast).
// The setters write the store and flush it. Main thread only.
namespace PlayerSettings {

// The game speeds offered, in percent of the normal speed; the first is the default.
inline constexpr std::array<int, 3> GAME_SPEEDS = {100, 85, 70};

// One of GAME_SPEEDS; a stored value that is not one of them gives 100 (one log line).
int gameSpeedPercent();
void setGameSpeedPercent(int percent);
// The factor the game's clock runs at (0.7 for 70 %).
float gameSpeedFactor();

// Symbols on the sharks drawn on a dark plate with a light rim; off by default.
bool highContrastSymbols();
void setHighContrastSymbols(bool on);

}  // namespace PlayerSettings

}  // namespace com::kolta::deepfin
