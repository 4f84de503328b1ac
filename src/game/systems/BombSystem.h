#pragma once

#include "app/SoundHelper.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "game/Kinds.h"
#include "game/model/GameSession.h"
#include "game/objects/Torpedo.h"
#include "game/objects/WatchedNodes.h"
#include "game/systems/LiveSharks.h"

namespace com::kolta::deepfin {

// What the bombs ask of the board that shows them.
class BombBoard {
public:
    virtual ~BombBoard() = default;
    // The board's button of a bomb kind (a MenuItem); null when the board has none.
    virtual engine::Node* bombButton(BombKind kind) const = 0;
    // Shows the stock of `kind` on its button.
    virtual void showBombCount(BombKind kind) = 0;
    // Slides the board away once no bomb of any kind is left.
    virtual void hideBoardIfEmpty() = 0;
};

// The bombs: a press of a board button launches one torpedo of its kind at the nearest affectable
// shark, takes it from the stock (saved at once) and cools the button down for COOLDOWN_DURATION
// seconds under a ring that fills up; at the end the button works again, or hides when that was the
// last bomb of its kind.
class BombSystem {
public:
    static constexpr float TORPEDO_SPEED = 1000.0f;
    static constexpr float COOLDOWN_DURATION = 1.5f;
    // Drawing order of the cooldown ring of the first catalogue kind; the others follow.
    static constexpr int COOLDOWN_RING_Z = 13;

    // Torpedoes join `torpedoes`; the cooldown rings go on `stage`.
    BombSystem(GameSession& session, LiveSharks& sharks, WatchedNodes<Torpedo>& torpedoes,
               engine::Node& stage, BombBoard& board, SoundHelper& sound)
        : session(session), sharks(sharks), torpedoes(torpedoes), stage(stage), board(board), sound(sound) {}

    // Nothing before the tutorial is done or while no shark can be hit; with none of the kind left only
    // the launch sound plays.
    void launch(BombKind kind);
    // True while the stock holds a bomb of any kind.
    bool anyBombLeft() const;
    int stock(BombKind kind) const;

private:
    // The pressed button may be gone when the ring fills (the board rebuilt, the game left).
    void finishCooldown(BombKind kind, const engine::WeakRef<engine::Node>& button);

    GameSession& session;
    LiveSharks& sharks;
    WatchedNodes<Torpedo>& torpedoes;
    engine::Node& stage;
    BombBoard& board;
    SoundHelper& sound;
};

}  // namespace com::kolta::deepfin
