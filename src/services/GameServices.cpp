/*
 * Writes one debug log line with the requested leaderboard id and does nothing else.
 */
#include "services/GameServices.h"

#include "engine/base/Log.h"

namespace com::kolta {

void GameServices::showLeaderBoard(const std::string& leaderboardId) {
    engine::logDebug("game services: showLeaderBoard " + leaderboardId +
                     " (no leaderboard on this platform)");
}

}  // namespace com::kolta
