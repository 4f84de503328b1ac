#pragma once

#include <vector>

namespace engine {

// The window loop's one clock. Times are seconds on one monotonic clock, read by the host.
//
// Steps: the game advances in whole fixed steps of `period`, as many as the clock has passed since the
// last frame, at most MAX_STEPS per frame; time beyond that (a stall) is dropped, not caught up. Where
// the display runs at the game's rate (or there is no display clock), a frame rounds to the nearest step
// (half the remainder is carried unless it is under a quarter period), so a present that returns a little
// early or late still gives one step per frame, and every frame that follows an honoured vsync present
// takes at least one step. A display at another rate (75, 120, 144 Hz), or one not checked yet, keeps the
// whole remainder, so the game runs at its own rate and frames with no step draw nothing new.
//
// Presents: while vsync is honoured the present waits for the display and the loop does not sleep.
// Otherwise the loop sleeps to an absolute deadline one period after the previous one; a frame handed
// over more than half a period late, or a present half a period slower than usual, starts the cadence
// over from that frame, so a late frame is followed by a normal interval rather than a burst.
//
// The vsync check: vsync requested is taken as honoured only after VSYNC_CHECK_FRAMES presents in a row
// show it. The loop hands those presents over at varied moments (0-2 ms after the frame is drawn): a
// present that waits for the display returns at the same refresh however late it was handed over, so its
// wait shrinks as the hand-over comes later; a present that does not wait takes the same time whatever
// the moment. The refresh measured there must also be one a display has: a cadence a little faster than
// the game's (between CHEAP_CLOCK_LOW and CHEAP_CLOCK_HIGH of the period) is a whole-millisecond timer
// standing in for vsync (1000/16 = 62.5 Hz), which beats against the step. The loop draws every frame
// until the check is done (checkingVsync), so such presents exist.
//
// A loop the display itself calls once per refresh (a browser's animation frames) makes its pacer with
// displayDriven(): vsync is honoured by construction, nothing is handed over or slept for, and the refresh
// is the median interval of the first VSYNC_CHECK_FRAMES turns; the steps follow the rules above.
class FramePacer {
public:
    static constexpr int MAX_STEPS = 4;
    static constexpr int VSYNC_CHECK_FRAMES = 30;
    static constexpr double VSYNC_MARGIN = 0.002;
    static constexpr double CHECK_DELAY_STEP = 0.0005;  // hand-over delays 0, 0.5, ... 2 ms
    static constexpr double CHEAP_CLOCK_LOW = 0.85;
    static constexpr double CHEAP_CLOCK_HIGH = 0.98;

    FramePacer(double period, bool vsyncRequested, double now);
    // For a loop that runs once per display refresh; only stepsDue and restart apply.
    static FramePacer displayDriven(double period, double now);

    // Fixed steps to run for the frame that begins at `now`.
    int stepsDue(double now);
    // When to hand a frame whose drawing finished at `drawn` to the present: the absolute deadline without
    // vsync, a varied delay while checking vsync, at once otherwise. Never before `drawn`.
    double handOverAt(double drawn) const;
    // For a frame that draws nothing: when the loop should look again (with vsync, VSYNC_MARGIN before
    // the refresh that follows the last present).
    double presentDeadline() const { return deadline_; }
    // A drawn frame was handed to the present at `handedOver` and the present returned at `returned`.
    void presented(double handedOver, double returned);
    // A frame ended at `now` without drawing (nothing changed on screen).
    void skipped(double now);
    // The loop stood still (a background window) until `now`: no steps for that time, a fresh cadence.
    void restart(double now);

    bool vsyncHonoured() const { return vsync_; }
    // True while the loop should draw every frame so that the vsync check sees presents in a row.
    bool checkingVsync() const { return vsync_ && !checked_ && !displayDriven_; }
    // The display's refresh period once the vsync check measured it; the game's period otherwise.
    double refreshPeriod() const { return refresh_; }
    double period() const { return period_; }

private:
    struct CheckSample {
        double sinceRefresh;  // hand-over time after the previous present returned
        double wait;          // time the present took
        double interval;      // between the two presents' returns
    };

    void finishCheck();
    void measureTurn(double interval);
    bool stepsAtGameRate() const;

    double period_;
    bool vsync_;
    bool displayDriven_ = false;
    bool checked_ = false;
    double refresh_;
    double lastTurn_;
    double pending_ = 0;  // clock time not yet stepped
    double deadline_;
    double lastReturn_ = -1;  // -1 when the last frame was not presented
    double presentCost_ = 0;  // the usual time a present takes (without vsync)
    int checkPresents_ = 0;   // presents handed over during the vsync check
    std::vector<CheckSample> samples_;
    std::vector<double> turnIntervals_;  // a display-driven loop's first turns
};

}  // namespace engine
