#pragma once

#include "engine/base/RandomSource.h"
#include "game/Kinds.h"

namespace com::kolta::deepfin {

class PlayerData;

// One game in progress, without any node: whether it runs or is held by a shark at the diver, how
// many sharks the waves have sent, whether the diver may dive, whether the tutorial is behind the
// player, the score, and the random source every draw of the game comes from. The systems read and
// change it; the game layer shows it. The score and the other per-game counters are the player data's
// (the records and the game-over popup read them there), so the session counts into `player`.
class GameSession {
public:
    GameSession(PlayerData& player, engine::RandomSource& random) : player(player), randomSource(random) {}

    GameState state() const { return gameState; }
    bool isFrozen() const { return gameState == GameState::Frozen; }
    void freeze() { gameState = GameState::Frozen; }
    void run() { gameState = GameState::Running; }

    // Sharks sent so far; takeSpawnNumber returns the number of the next one and counts it.
    int spawnCount() const { return spawned; }
    int takeSpawnNumber() { return spawned++; }

    // False from the start of a dive until the diver is back home.
    bool isDiverReady() const { return diverReady; }
    void setDiverReady(bool ready) { diverReady = ready; }

    // True once the tutorial has been played (in this game or an earlier one): bombs work from then on.
    bool isTutorialDone() const { return tutorialDone; }
    void setTutorialDone(bool done) { tutorialDone = done; }

    int score() const;
    // One point for a shark taken out by a slash or a bomb; a slashed shark also counts as killed.
    void addScore(int points);
    void countKill();

    PlayerData& playerData() const { return player; }
    engine::RandomSource& random() const { return randomSource; }

private:
    PlayerData& player;
    engine::RandomSource& randomSource;
    GameState gameState = GameState::Running;
    int spawned = 0;
    bool diverReady = true;
    bool tutorialDone = false;
};

}  // namespace com::kolta::deepfin
