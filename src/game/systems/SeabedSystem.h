#pragma once

#include "engine/base/RandomSource.h"
#include "game/model/RepeatingTimer.h"

namespace engine {
class Node;
}

namespace com::kolta::deepfin {

// The life of the sea behind the game: a bubble rising from low in the sea every BUBBLE_INTERVAL
// seconds and a background shark crossing it every BKG_SHARK_INTERVAL seconds of running time, each at
// a random place, size and speed. They go on the stage (tagged BUBBLE_TAG and BKG_SHARK_TAG)
// and remove themselves at the end of their way.
class SeabedSystem {
public:
    static constexpr float BUBBLE_INTERVAL = 1.3f;
    static constexpr float BKG_SHARK_INTERVAL = 4.0f;
    static constexpr int BUBBLE_TAG = 7;
    static constexpr int BKG_SHARK_TAG = 1;

    SeabedSystem(engine::RandomSource& random, engine::Node& stage) : random(random), stage(stage) {}

    // One frame of a running game: the background shark countdown, then the bubble countdown.
    void update(float dt);
    void spawnBubble();
    void spawnBackgroundShark();

private:
    engine::RandomSource& random;
    engine::Node& stage;
    RepeatingTimer bkgSharkTimer{BKG_SHARK_INTERVAL};
    RepeatingTimer bubbleTimer{BUBBLE_INTERVAL};
};

}  // namespace com::kolta::deepfin
