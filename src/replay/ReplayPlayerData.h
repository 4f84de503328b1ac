#pragma once

#include "context/GameContext.h"
#include "replay/Replay.h"

namespace com::kolta::deepfin {

// The player data a game reads when it starts, taken from the context's player data and recognizer and the
// settings.
ReplayPlayerData currentPlayerData(const GameContext& context);
// Makes `data` the player data (the context's player data, the settings and the personal templates of the
// current data directory, the recognizer's method) and saves it. For a scratch data directory only.
void applyPlayerData(GameContext& context, const ReplayPlayerData& data);

}  // namespace com::kolta::deepfin
