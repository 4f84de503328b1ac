#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/Kinds.h"
#include "game/objects/WatchedNodes.h"

#include <vector>

namespace com::kolta::deepfin {

// A bomb on its way to a shark: a node showing the Item picture of its kind, with a dynamic box
// body (kind BodyKind::Torpedo, contact-test mask 2, no gravity, no rotation) of the picture's size.
// A launched torpedo (`primary`) moves by the velocity its creator gives the body; a splash copy
// (`primary` false) moves by the actions its creator runs. It keeps no pointer to the shark it is
// aimed at: the contact tells it which shark it meets, and it reacts to the contact itself.
class Shark;

class Torpedo : public engine::Node {
public:
    // Drawing order of torpedoes, their splash copies and explosions in the game.
    static constexpr int Z = 26;

    // Null when the kind is not one of the catalogue's or its picture cannot be loaded.
    static engine::Ref<Torpedo> create(BombKind kind);

    explicit Torpedo(BombKind kind) : kind(kind) {}

    bool init() override;

    BombKind getKind() const { return kind; }

    // The contact with `shark`, one of the live sharks `school`. The shark takes the hit (Shark::takeHit);
    // when it does, a launched torpedo sends half-size copies from where it hit to every other
    // affectable shark of `school` (they join `inFlight`, fly 0.5 s and leave 0.1 s later), and the
    // torpedo leaves. True when the bodies collide: a bomb that cannot act on the shark lets a
    // launched torpedo fly on and stops a copy.
    bool hitShark(Shark& shark, const std::vector<engine::Ref<Shark>>& school,
                  WatchedNodes<Torpedo>& inFlight);
    // The contact with the far wall: a torpedo that missed leaves.
    void reachFarWall() { removeFromParent(); }

    // True for a torpedo launched from the item board, false for a splash copy.
    bool isPrimary() const { return primary; }
    void setPrimary(bool value) { primary = value; }

private:
    bool primary = true;
    BombKind kind;
};

}  // namespace com::kolta::deepfin
