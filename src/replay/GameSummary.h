#pragma once

#include <array>
#include <string>

namespace com::kolta::deepfin {

class GameLayer;

// What one game achieved, read from the game's own counters: the line `deepfin --replay` prints and
// the figures a recording keeps to check its playback against.
struct GameSummary {
    int score = 0;
    int sharksSlashed = 0;
    int sharksSpawned = 0;
    int strokes = 0;
    int continues = 0;
    int pearlRewards = 0;
    int coinsCollected = 0;
    // Slow, ice, toxic, electric.
    std::array<int, 4> bombsUsedByKind{};

    int bombsUsed() const;
    // {"score":..,"sharks_slashed":..,"sharks_spawned":..,"strokes":..,"continues":..,"bombs_used":..,
    //  "pearl_rewards":..,"coins_collected":..,"bombs_used_by_kind":{"slow":..,"ice":..,"toxic":..,
    //  "electric":..}} on one line.
    std::string toJson() const;

    bool operator==(const GameSummary&) const = default;
};

// The summary of the game in progress: the per-game counters of the player data and the game's spawns.
GameSummary summarizeGame(const GameLayer& game);

}  // namespace com::kolta::deepfin
