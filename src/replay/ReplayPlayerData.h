#pragma once

#include "replay/Replay.h"

namespace com::kolta::deepfin {

// The player data a game reads when it starts, taken from GameData and the settings.
ReplayPlayerData currentPlayerData();
// Makes `data` the player data (GameData and the settings of the current data directory) and saves it.
void applyPlayerData(const ReplayPlayerData& data);

}  // namespace com::kolta::deepfin
