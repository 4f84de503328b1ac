#pragma once

#include "gesture/GestureRecognizer.h"
#include "replay/Replay.h"

namespace com::kolta::deepfin {

// The player data a game reads when it starts, taken from GameData, the settings and the recognizer.
ReplayPlayerData currentPlayerData(const GestureRecognizer& recognizer);
// Makes `data` the player data (GameData, the settings and the personal templates of the current data
// directory, the recognizer's method) and saves it. For a scratch data directory only.
void applyPlayerData(GestureRecognizer& recognizer, const ReplayPlayerData& data);

}  // namespace com::kolta::deepfin
