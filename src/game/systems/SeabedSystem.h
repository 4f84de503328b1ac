#pragma once

#include "engine/base/RandomSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/model/RepeatingTimer.h"
#include "game/objects/WatchedNodes.h"

#include <vector>

namespace com::kolta::deepfin {

// The life of the sea behind the game: a bubble rising from low in the sea every BUBBLE_INTERVAL
// seconds and a background shark crossing it every BKG_SHARK_INTERVAL seconds of running time, each at
// a random place, size and speed. They go on the stage and remove themselves at the end of their way;
// the system watches the ones under way.
class SeabedSystem {
public:
    static constexpr float BUBBLE_INTERVAL = 1.3f;
    static constexpr float BKG_SHARK_INTERVAL = 4.0f;
    // Drawing order on the stage: background sharks behind everything, bubbles in front of the diver.
    static constexpr int BKG_SHARK_Z = 0;
    static constexpr int BUBBLE_Z = 7;

    SeabedSystem(engine::RandomSource& random, engine::Node& stage)
        : random(random), bubbleSprites(stage, BUBBLE_Z), sharkSprites(stage, BKG_SHARK_Z) {}

    // One frame of a running game: the background shark countdown, then the bubble countdown.
    void update(float dt);
    void spawnBubble();
    void spawnBackgroundShark();

    // The bubbles and background sharks under way, oldest first.
    std::vector<engine::Sprite*> bubbles() const { return bubbleSprites.all(); }
    std::vector<engine::Sprite*> backgroundSharks() const { return sharkSprites.all(); }
    // True for a bubble or a background shark under way.
    bool holds(const engine::Node& node) const {
        return bubbleSprites.holds(node) || sharkSprites.holds(node);
    }

private:
    engine::RandomSource& random;
    WatchedNodes<engine::Sprite> bubbleSprites;
    WatchedNodes<engine::Sprite> sharkSprites;
    RepeatingTimer bkgSharkTimer{BKG_SHARK_INTERVAL};
    RepeatingTimer bubbleTimer{BUBBLE_INTERVAL};
};

}  // namespace com::kolta::deepfin
