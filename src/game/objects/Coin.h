#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

#include <functional>

namespace com::kolta::deepfin {

// A spinning coin (the six sheet frames "coin_animation_N.png", 0.05 s each, at scale 0.55).
// It knows nothing of the coin balance: whoever grants a coin credits it at once and lets the
// flight only move the picture, so a coin whose scene goes away in flight is not lost.
class Coin : public engine::Sprite {
public:
    static constexpr float SCALE = 0.55f;
    static constexpr int FRAME_COUNT = 6;
    static constexpr float FRAME_DELAY = 0.05f;
    static constexpr float FLIGHT_DELAY = 0.5f;
    static constexpr float FLIGHT_DURATION = 1.0f;

    // Null (with one log line) when the sprite sheet "animation.plist" is not loaded.
    static engine::Ref<Coin> create();

    bool init() override;
    // Starts the endless spin; create() calls it.
    void rotate();
    // Waits FLIGHT_DELAY, moves to `destination` (parent coordinates) in FLIGHT_DURATION, then calls
    // `onArrival` (may be empty) and removes itself with cleanup. If the coin is removed before it
    // arrives, `onArrival` never runs.
    void flyTo(engine::Vec2 destination, std::function<void()> onArrival);
};

}  // namespace com::kolta::deepfin
