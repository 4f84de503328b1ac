#pragma once

#include "engine/base/Color.h"

namespace engine {

// How Director::replaceScene brings in the next scene. During a transition both scenes run (their
// actions and schedules go on unless the engine is paused), the new one is drawn as the kind says, and
// touches and keys are not delivered. The transition itself runs its duration even while the engine is
// paused. A duration of 0 or less replaces the scene without a transition.
struct Transition {
    // A replay file stores the kind as this number, so the values stay.
    enum class Kind {
        None = 0,
        // The old scene fades to `color` during the first half, the new one fades in from it during the
        // second.
        Fade = 1,
        // The new scene slides down from above the screen and pushes the old one out at the bottom.
        SlideInFromTop = 2,
    };

    Kind kind = Kind::None;
    float duration = 0;
    Color3B color = Color3B::black();

    static Transition fade(float duration, Color3B color = Color3B::black()) {
        return {Kind::Fade, duration, color};
    }
    static Transition slideInFromTop(float duration) {
        return {Kind::SlideInFromTop, duration, Color3B::black()};
    }
};

}  // namespace engine
