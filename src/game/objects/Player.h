#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace com::kolta::deepfin {

// The diver hanging on his cable. Children: the cable sprite (tag 0, z 0), which carries the diver
// sprite (tag 1, z 1) at its origin. The node bobs up and down forever; its content size is
// (diver width, cable height) and its anchor the middle of the bottom edge. It has no physics body.
class Player : public engine::Node {
public:
    static constexpr int CABLE_TAG = 0;
    static constexpr int DIVER_TAG = 1;

    // Null (with a log line) when a cable or diver picture cannot be loaded.
    static engine::Ref<Player> create();

    bool init() override;

    // Content size of the cable sprite, whatever the bobbing offset.
    engine::Size getSize();

private:
    bool initCable();
    bool initDiver();
};

}  // namespace com::kolta::deepfin
