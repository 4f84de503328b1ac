#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FramePacer::FramePacer(double period, bool vsyncRequested, double now)
    : period_(period), vsync_(vsyncRequested), lastTurn_(now), deadline_(now + period) {}

int FramePacer::stepsDue(double now) {
    pending_ += now - lastTurn_;
    lastTurn_ = now;
    auto steps = static_cast<long long>(std::llround(pending_ / period_));
    steps = std::clamp<long long>(steps, 0, MAX_STEPS);
    // Honoured vsync runs near the game's rate (a faster display fails the check), so a present that
    // returned early is still one refresh: the frame after it takes a step.
    if (vsync_ && lastPresent_ >= 0 && steps == 0)
        steps = 1;
    pending_ -= static_cast<double>(steps) * period_;
    // Frames that come within a quarter period of whole steps take exactly those steps, and only half of a
    // larger remainder is carried, so the display's jitter never settles into frames with no step between
    // frames with two (which a remainder of half a period would do). Beyond MAX_STEPS the time is dropped.
    if (std::abs(pending_) < period_ / 4 || pending_ > period_)
        pending_ = 0;
    else
        pending_ /= 2;
    return static_cast<int>(steps);
}

void FramePacer::frameEnded(double now, bool drew) {
    const double previousDeadline = deadline_;
    deadline_ += period_;
    if (now - previousDeadline > period_ / 2)
        deadline_ = now + period_;
    // With vsync the display sets the phase: a frame that draws nothing waits until shortly before the
    // next refresh after the last present.
    if (vsync_ && drew)
        deadline_ = now + period_ - VSYNC_MARGIN;
    // Only presents that follow a present show how long the display makes the loop wait; a hitch (two
    // periods or more) says nothing about it.
    const bool followsPresent = drew && lastPresent_ >= 0;
    if (vsync_ && followsPresent && now - lastPresent_ < 2 * period_) {
        presentIntervals_.push_back(now - lastPresent_);
        if (static_cast<int>(presentIntervals_.size()) == VSYNC_CHECK_FRAMES) {
            std::nth_element(presentIntervals_.begin(), presentIntervals_.begin() + VSYNC_CHECK_FRAMES / 2,
                             presentIntervals_.end());
            if (presentIntervals_[VSYNC_CHECK_FRAMES / 2] < 0.75 * period_)
                vsync_ = false;
            presentIntervals_.clear();
            checked_ = true;
        }
    }
    lastPresent_ = drew ? now : -1;
}

void FramePacer::restart(double now) {
    lastTurn_ = now;
    pending_ = 0;
    deadline_ = now + period_;
    lastPresent_ = -1;
}

}  // namespace engine
