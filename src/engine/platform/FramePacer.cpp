#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

FramePacer::FramePacer(double period, bool vsyncRequested, double now)
    : period_(period), vsync_(vsyncRequested), refresh_(period), lastTurn_(now), deadline_(now + period) {}

FramePacer FramePacer::displayDriven(double period, double now) {
    FramePacer pacer(period, true, now);
    pacer.displayDriven_ = true;
    return pacer;
}

// Each turn of a display-driven loop follows one refresh (a browser may run them at half the display's
// rate). The refresh is the mean of the first turns' intervals, so that a callback's lateness, which the
// next interval gives back, cancels out; intervals half again as long as the median (a hitch) are left out.
void FramePacer::measureTurn(double interval) {
    if (interval <= 0 || interval > MAX_STEPS * period_)
        return;
    turnIntervals_.push_back(interval);
    if (static_cast<int>(turnIntervals_.size()) < VSYNC_CHECK_FRAMES)
        return;
    std::vector<double> sorted = turnIntervals_;
    std::nth_element(sorted.begin(), sorted.begin() + VSYNC_CHECK_FRAMES / 2, sorted.end());
    const double median = sorted[VSYNC_CHECK_FRAMES / 2];
    double sum = 0;
    int count = 0;
    for (const double i : turnIntervals_) {
        if (i <= 1.5 * median) {
            sum += i;
            ++count;
        }
    }
    refresh_ = sum / count;
    checked_ = true;
    turnIntervals_.clear();
}

bool FramePacer::stepsAtGameRate() const {
    return !vsync_ || (checked_ && std::abs(refresh_ - period_) <= 0.02 * period_);
}

int FramePacer::stepsDue(double now) {
    if (displayDriven_) {
        if (!checked_ && lastReturn_ >= 0)
            measureTurn(now - lastTurn_);
        // This turn is a refresh, as a present's return is for a window.
        lastReturn_ = now;
    }
    pending_ += now - lastTurn_;
    lastTurn_ = now;
    if (!stepsAtGameRate()) {
        // The display's own rate (or one not known yet): the whole remainder is kept, less a quarter period
        // of slack so that a present returning a little early does not lose its step. Beyond MAX_STEPS the
        // time is dropped.
        const auto steps = std::clamp<long long>(
            static_cast<long long>(std::floor(pending_ / period_ + 0.25)), 0, MAX_STEPS);
        pending_ -= static_cast<double>(steps) * period_;
        if (pending_ > period_)
            pending_ = 0;
        return static_cast<int>(steps);
    }
    auto steps = static_cast<long long>(std::llround(pending_ / period_));
    steps = std::clamp<long long>(steps, 0, MAX_STEPS);
    // Each honoured vsync present at the game's rate is one refresh: the frame after it takes a step.
    if (vsync_ && lastReturn_ >= 0 && steps == 0)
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

double FramePacer::handOverAt(double drawn) const {
    if (!vsync_)
        return std::max(drawn, deadline_);
    if (!checked_)
        return drawn + (checkPresents_ % 5) * CHECK_DELAY_STEP;
    return drawn;
}

void FramePacer::presented(double handedOver, double returned) {
    if (vsync_ && !checked_) {
        ++checkPresents_;
        // Only a present right after a present shows how the display makes the loop wait; a hitch (two
        // periods or more) says nothing about it.
        if (lastReturn_ >= 0 && returned - lastReturn_ < 2 * period_)
            samples_.push_back({handedOver - lastReturn_, returned - handedOver, returned - lastReturn_});
        if (static_cast<int>(samples_.size()) == VSYNC_CHECK_FRAMES) {
            finishCheck();
            if (!vsync_) {
                deadline_ = returned + period_;
                presentCost_ = 0;
                lastReturn_ = returned;
                return;
            }
        }
    }
    if (vsync_) {
        deadline_ = returned + refresh_ - VSYNC_MARGIN;
    } else {
        const double cost = returned - handedOver;
        const double late = handedOver - deadline_;
        deadline_ += period_;
        if (late > period_ / 2)
            deadline_ = handedOver + period_;
        // A present far slower than usual: the next one comes a period after this one shows, not at once.
        if (cost > presentCost_ + period_ / 2)
            deadline_ = returned - presentCost_ + period_;
        presentCost_ += (cost - presentCost_) / 8;
    }
    lastReturn_ = returned;
}

void FramePacer::finishCheck() {
    checked_ = true;
    const auto count = static_cast<double>(samples_.size());
    double meanX = 0, meanY = 0;
    for (const CheckSample& s : samples_) {
        meanX += s.sinceRefresh / count;
        meanY += s.wait / count;
    }
    double covariance = 0, variance = 0;
    for (const CheckSample& s : samples_) {
        covariance += (s.sinceRefresh - meanX) * (s.wait - meanY);
        variance += (s.sinceRefresh - meanX) * (s.sinceRefresh - meanX);
    }
    // A wait that shrinks one for one as the hand-over comes later (slope -1) is a present waiting for a
    // refresh; one that does not change (slope 0) is not. Too little spread in the hand-overs shows nothing.
    const double spread = CHECK_DELAY_STEP / 2;
    const bool waitsForRefresh = variance > count * spread * spread && covariance / variance < -0.5;
    std::vector<double> intervals;
    for (const CheckSample& s : samples_)
        intervals.push_back(s.interval);
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    const double refresh = intervals[intervals.size() / 2];
    const bool millisecondTimer = refresh > CHEAP_CLOCK_LOW * period_ && refresh < CHEAP_CLOCK_HIGH * period_;
    samples_.clear();
    if (waitsForRefresh && !millisecondTimer) {
        refresh_ = refresh;
    } else {
        vsync_ = false;
    }
}

void FramePacer::skipped(double now) {
    const double previous = deadline_;
    const double step = vsync_ ? refresh_ : period_;
    deadline_ += step;
    if (now - previous > period_ / 2)
        deadline_ = now + step;
    lastReturn_ = -1;
}

void FramePacer::restart(double now) {
    lastTurn_ = now;
    pending_ = 0;
    deadline_ = now + period_;
    lastReturn_ = -1;
}

}  // namespace engine
