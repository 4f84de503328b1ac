/*
 * Hands points and kills on to the player's data and reads the score from its tally.
 */
#include "game/model/GameSession.h"

#include "data/PlayerData.h"

namespace com::kolta::deepfin {

int GameSession::score() const {
    return player.tally().score;
}

void GameSession::addScore(int points) {
    player.addScore(points);
}

void GameSession::countKill() {
    player.countSharkKilled();
}

}  // namespace com::kolta::deepfin
