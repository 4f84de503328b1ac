#pragma once

#include "game/GameConstants.h"

namespace com::kolta::deepfin {

// A countdown of stepped time that comes due every `interval` seconds, the first time one interval
// after it starts. A count within TIMER_EPSILON of zero is due, so a whole number of 1/60 s frames
// lands on it.
class RepeatingTimer {
public:
    explicit RepeatingTimer(float interval) : interval(interval), left(interval) {}

    // Counts `dt` off; true when the countdown came due, which starts the next interval afresh.
    bool advance(float dt) {
        left -= dt;
        if (left > TIMER_EPSILON)
            return false;
        left = interval;
        return true;
    }
    // Seconds until the countdown is next due.
    float remaining() const { return left; }

private:
    float interval;
    float left;
};

}  // namespace com::kolta::deepfin
