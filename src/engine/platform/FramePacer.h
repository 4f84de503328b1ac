#pragma once

#include <vector>

namespace engine {

// The window loop's one clock. Times are seconds on one monotonic clock, read by the host.
//
// Steps: the game advances in whole fixed steps of `period`, as many as the clock has passed since the
// last frame (rounded to the nearest step, so a present that returns a little early or late still gives
// one step per frame; half the remainder is carried unless it is under a quarter period), at most MAX_STEPS
// per frame; time beyond that (a stall) is dropped, not caught up. With honoured vsync every frame that
// follows a present takes at least one step, since each present is one refresh of the display.
//
// Presents: while vsync is honoured the present waits for the display and the loop does not sleep.
// Otherwise the loop sleeps to an absolute deadline one period after the previous one; a frame presented
// more than half a period late starts the cadence over from its own present, so a late frame is followed
// by a normal interval rather than a burst. Vsync is taken as honoured when the renderer asked for it,
// unless VSYNC_CHECK_FRAMES presents, each right after another, come faster than 3/4 of a period (median).
// The loop draws every frame until that check is done (checkingVsync), so such presents exist.
class FramePacer {
public:
    static constexpr int MAX_STEPS = 4;
    static constexpr int VSYNC_CHECK_FRAMES = 30;
    static constexpr double VSYNC_MARGIN = 0.002;

    FramePacer(double period, bool vsyncRequested, double now);

    // Fixed steps to run for the frame that begins at `now`.
    int stepsDue(double now);
    // True when the loop should sleep to presentDeadline() before presenting a drawn frame.
    bool sleepsBeforePresent() const { return !vsync_; }
    // When the next frame should be presented (or, for a frame that draws nothing, when the loop should
    // look again: with vsync, VSYNC_MARGIN before the refresh that follows the last present).
    double presentDeadline() const { return deadline_; }
    // The frame ended at `now` (without vsync: when it was handed to the present; with vsync: when the
    // present returned): presented when `drew`, else nothing changed on screen.
    void frameEnded(double now, bool drew);
    // The loop stood still (a background window) until `now`: no steps for that time, a fresh cadence.
    void restart(double now);

    bool vsyncHonoured() const { return vsync_; }
    // True while the loop should draw every frame so that the vsync check sees presents in a row.
    bool checkingVsync() const { return vsync_ && !checked_; }
    double period() const { return period_; }

private:
    double period_;
    bool vsync_;
    double lastTurn_;
    double pending_ = 0;  // clock time not yet stepped
    double deadline_;
    double lastPresent_ = -1;  // -1 when the last frame was not presented
    bool checked_ = false;
    std::vector<double> presentIntervals_;
};

}  // namespace engine
