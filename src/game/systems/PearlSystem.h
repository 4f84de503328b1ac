#pragma once

#include "app/SoundHelper.h"
#include "engine/base/Geometry.h"
#include "game/Kinds.h"
#include "game/model/GameSession.h"

namespace engine {
class Node;
}

namespace com::kolta::deepfin {

class Player;
class Treasure;

// What the pearl brings back, already credited to the player when the scene is asked to show it.
struct PearlReward {
    // A bomb of `bomb`, or (when false) the coin pack of `coins`.
    bool isBomb = false;
    BombKind bomb = BombKind::Slow;
    int coins = 0;
};

// What the dive and the pearl ask of the scene.
class PearlHost {
public:
    virtual ~PearlHost() = default;
    // The diver and the pearl clam; either may be null.
    virtual Player* diver() const = 0;
    virtual Treasure* pearl() const = 0;
    // Where the diver hangs when he is not diving, as the layout has it now.
    virtual engine::Vec2 homeOfDiver() const = 0;
    // Puts the diver back at his home and starts his bob afresh.
    virtual void settleDiver() = 0;
    // Shows a reward flying out of the pearl.
    virtual void showPearlReward(const PearlReward& reward, engine::Node& pearl) = 0;
};

// The dive for the pearl: one second down to the clam, one back; a dive that reaches the open clam
// brings back one random reward (one draw: a bomb of each catalogue kind or the 50-coin pack alike
// likely), credited and saved at once, and hides the pearl for PEARL_HIDDEN_TIME seconds.
class PearlSystem {
public:
    static constexpr float DIVE_DURATION = 1.0f;
    static constexpr float PEARL_HIDDEN_TIME = 10.0f;
    static constexpr int COIN_PACK_REWARD = 50;

    // Timers run on `stage`, the node that holds the diver and the pearl.
    PearlSystem(GameSession& session, engine::Node& stage, PearlHost& host, SoundHelper& sound)
        : session(session), stage(stage), host(host), sound(sound) {}

    // Starts a dive; nothing without a diver or a pearl. The session's diver is not ready meanwhile.
    void dive();
    // Draws, credits and shows one reward (also what a dive to the open clam does).
    void grantReward();

private:
    void checkPearl();

    GameSession& session;
    engine::Node& stage;
    PearlHost& host;
    SoundHelper& sound;
};

}  // namespace com::kolta::deepfin
