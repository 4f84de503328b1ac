/*
 * Copies the counters of a game into a plain value and turns that value into one line of JSON. The
 * figures are taken at the moment of the call, so a summary does not follow the game afterwards.
 */
#include "replay/GameSummary.h"

#include "data/PlayerData.h"
#include "game/layer/GameLayer.h"

#include <numeric>
#include <sstream>

namespace com::kolta::deepfin {

int GameSummary::bombsUsed() const {
    return std::accumulate(bombsUsedByKind.begin(), bombsUsedByKind.end(), 0);
}

std::string GameSummary::toJson() const {
    const auto& used = bombsUsedByKind;
    std::ostringstream out;
    // The total is summed from the four kinds as it is written, so the two cannot disagree: kinds
    // {2, 0, 1, 0} give "bombs_used":3.
    out << "{\"score\":" << score << ",\"sharks_slashed\":" << sharksSlashed
        << ",\"sharks_spawned\":" << sharksSpawned << ",\"strokes\":" << strokes
        << ",\"continues\":" << continues << ",\"bombs_used\":" << bombsUsed()
        << ",\"pearl_rewards\":" << pearlRewards << ",\"coins_collected\":" << coinsCollected
        << ",\"bombs_used_by_kind\":{\"slow\":" << used[0] << ",\"ice\":" << used[1]
        << ",\"toxic\":" << used[2] << ",\"electric\":" << used[3] << "}}";
    return out.str();
}

GameSummary summarizeGame(const GameLayer& game) {
    const GameTally& data = game.session().playerData().tally();
    GameSummary summary;
    summary.score = data.score;
    summary.sharksSlashed = data.sharksKilled;
    // The spawn count comes from the session itself; the other figures come from the player data's
    // tally.
    summary.sharksSpawned = game.session().spawnCount();
    summary.strokes = data.strokes;
    summary.continues = data.continues;
    summary.pearlRewards = data.pearlRewards;
    summary.coinsCollected = data.coinsCollected;
    summary.bombsUsedByKind = data.bombsUsedByKind;
    return summary;
}

}  // namespace com::kolta::deepfin
