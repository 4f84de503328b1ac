#pragma once

#include "game/model/GameSession.h"
#include "game/model/RepeatingTimer.h"
#include "game/systems/LiveSharks.h"

namespace com::kolta::deepfin {

class Player;

// What the waves ask of the scene they swim in.
class WaveHost {
public:
    virtual ~WaveHost() = default;
    // The diver the sharks swim at; null when the game has none.
    virtual Player* diver() const = 0;
    // The top of the sea floor, and the highest y the centre of a shark `sharkHeight` tall may take.
    virtual float seaFloor() const = 0;
    virtual float seaTop(float sharkHeight) const = 0;
    // The first shark to reach the diver of a running game; the session is frozen already.
    virtual void sharkReachedDiver(Shark& shark) = 0;
    // A dead shark is about to leave the sea (coin sharks pay their coin here).
    virtual void sharkRemoved(Shark& shark) = 0;
};

// The waves: a new shark at the right edge every ENEMY_INTERVAL seconds of running time (WaveRules
// choose it), the sharks swimming on each frame, the dash of a shark close to the diver, the removal
// (and point) of a dead one, and the freeze when one reaches the diver.
class WaveSystem {
public:
    static constexpr float ENEMY_INTERVAL = 1.5f;

    // The sharks it sends play their effects with `sound`.
    WaveSystem(GameSession& session, LiveSharks& sharks, WaveHost& host, SoundHelper& sound)
        : session(session), sharks(sharks), host(host), sound(sound) {}

    // One frame of a running game: every shark in turn, then the spawn countdown.
    void update(float dt);
    // Sends the next shark from the right edge and counts it; nothing while the game is frozen.
    void spawnNext();
    float secondsToNextShark() const { return enemyTimer.remaining(); }

private:
    // Turns a shark within two diver widths onto a fast dash at the diver; true when it dashes.
    bool dashIfClose(Shark& shark);
    void removeDead(size_t index);

    GameSession& session;
    LiveSharks& sharks;
    WaveHost& host;
    SoundHelper& sound;
    RepeatingTimer enemyTimer{ENEMY_INTERVAL};
};

}  // namespace com::kolta::deepfin
