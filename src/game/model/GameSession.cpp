#include "game/model/GameSession.h"

#include "data/GameData.h"

namespace com::kolta::deepfin {

int GameSession::score() const {
    return player.score;
}

void GameSession::addScore(int points) {
    player.score += points;
}

void GameSession::countKill() {
    player.sharksKilled += 1;
}

}  // namespace com::kolta::deepfin
