#pragma once

namespace com::kolta::deepfin {

// Bomb kinds, used alike for a torpedo, a pickup, a board button, a shop row and the player's stock
// (see game/BombCatalogue.h). Defined with the player data, which keeps a stock of each.
enum class BombKind { Slow = 1, Ice, Toxic, Electric };

}  // namespace com::kolta::deepfin
