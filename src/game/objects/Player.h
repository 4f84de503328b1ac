#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace com::kolta::deepfin {

// The diver hanging on his cable. Children: the cable sprite (tag 0, z 0), which carries the diver
// sprite (tag 1, z 1) at its origin. The node bobs up and down forever from where it is when the bob
// starts; its content size is (diver width, cable height) and its anchor the middle of the bottom edge.
// It has no physics body.
class Player : public engine::Node {
public:
    static constexpr int CABLE_TAG = 0;
    static constexpr int DIVER_TAG = 1;
    // The tag of the bobbing action.
    static constexpr int BOB_ACTION_TAG = 0xb0b;

    // Null (with a log line) when a cable or diver picture cannot be loaded.
    static engine::Ref<Player> create();

    bool init() override;
    // (Re)starts the bob from the present position: up by 0.3 diver widths over 4 s, back over 4 s.
    void startBobbing();
    bool isBobbing() const { return getActionByTag(BOB_ACTION_TAG) != nullptr; }

    // Content size of the cable sprite, whatever the bobbing offset.
    engine::Size getSize();
    // Content size of the diver sprite; his centre is getSize().height / 2 below the node's position.
    engine::Size getDiverSize() const;

private:
    bool initCable();
    bool initDiver();
};

}  // namespace com::kolta::deepfin
