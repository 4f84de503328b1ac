#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace com::kolta::deepfin {

// The diver hanging on his cable. Children: the cable sprite (z 0), which carries the diver sprite
// (z 1) at its origin. The node bobs up and down forever from where it is when the bob
// starts; its content size is (diver width, cable height) and its anchor the middle of the bottom edge.
// It has no physics body.
class Player : public engine::Node {
public:
    // Null (with a log line) when a cable or diver picture cannot be loaded.
    static engine::Ref<Player> create();

    bool init() override;
    // (Re)starts the bob from the present position: up by 0.3 diver widths over 4 s, back over 4 s.
    void startBobbing();
    // Stops the bob where the diver is (a dive moves him itself).
    void stopBobbing() { stopActionByTag(BOB_ACTION_TAG); }
    bool isBobbing() const { return getActionByTag(BOB_ACTION_TAG) != nullptr; }

    // Content size of the cable sprite, whatever the bobbing offset.
    engine::Size getSize();
    // Content size of the diver sprite; his centre is getSize().height / 2 below the node's position.
    engine::Size getDiverSize() const;

    // The two pictures; null only before init.
    engine::Sprite* cableSprite() const { return cable; }
    engine::Sprite* diverSprite() const { return diver; }

private:
    // The bob is the node's own action, found by its tag: the engine drops it when the node's actions
    // stop, so no handle is kept that could outlive it.
    static constexpr int BOB_ACTION_TAG = 0xb0b;

    bool initCable();
    bool initDiver();

    // Children, built once by init.
    engine::Sprite* cable = nullptr;
    engine::Sprite* diver = nullptr;
};

}  // namespace com::kolta::deepfin
