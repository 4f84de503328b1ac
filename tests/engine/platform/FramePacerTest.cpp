#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

constexpr double PERIOD = 1.0 / 60;

// A display on the fake clock: when a present handed over at `handedOver` returns (the `index`th present).
using Display = double (*)(double handedOver, int index);

// The first refresh at or after `t` of a display refreshing every `period` since 3.7 ms.
double nextRefresh(double t, double period) {
    return 0.0037 + std::ceil((t - 0.0037) / period) * period;
}

template <int MilliHz>
double swapChain(double handedOver, int) {
    return nextRefresh(handedOver + 0.0002, 1000.0 / MilliHz);
}

// A pacer whose vsync check passed on a 60 Hz display; `now` is when its last present returned.
FramePacer checkedVsyncPacer(double& now) {
    FramePacer pacer(PERIOD, true, 0);
    for (int frame = 0; pacer.checkingVsync(); ++frame) {
        pacer.stepsDue(now);
        const double handedOver = pacer.handOverAt(now + 0.001);
        now = swapChain<60000>(handedOver, frame);
        pacer.presented(handedOver, now);
    }
    EXPECT_TRUE(pacer.vsyncHonoured());
    return pacer;
}

TEST(FramePacerTest, PresentsThatJitterAroundTheDisplayRateGiveOneStepEach) {
    // The loop's next frame may come at any phase of the display (here half a period after the last
    // present, the worst case for rounding) or late by some periods.
    for (const double firstFrame : {PERIOD, 1.5 * PERIOD, 2.5 * PERIOD, 0.3}) {
        double start = 0;
        FramePacer pacer = checkedVsyncPacer(start);
        start += firstFrame;
        pacer.stepsDue(start);
        const double jitter[] = {0.002, -0.003, 0.0, 0.004, -0.0035};
        int steps = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            const double now = start + frame * PERIOD + jitter[frame % 5];
            const int due = pacer.stepsDue(now);
            if (frame > 2) {
                EXPECT_EQ(due, 1) << firstFrame << " frame " << frame;
            }
            steps += due;
            pacer.presented(now, now);
        }
        EXPECT_NEAR(steps, 200, 1);
        EXPECT_TRUE(pacer.vsyncHonoured());
    }
}

TEST(FramePacerTest, WithVsyncAPresentThatReturnedEarlyIsStillOneStep) {
    double now = 0;
    FramePacer pacer = checkedVsyncPacer(now);
    pacer.stepsDue(now);
    EXPECT_EQ(pacer.stepsDue(now + PERIOD), 1);
    pacer.presented(now + PERIOD + 0.002, now + PERIOD + 0.003);
    EXPECT_EQ(pacer.stepsDue(now + PERIOD + 0.003), 1);
    // Without a present just before, an early frame waits for its time.
    pacer.skipped(now + PERIOD + 0.004);
    EXPECT_EQ(pacer.stepsDue(now + PERIOD + 0.005), 0);
}

TEST(FramePacerTest, ADisplayFasterThanTheGameStepsAtTheGameRate) {
    FramePacer pacer(PERIOD, false, 0);
    int steps = 0;
    for (int frame = 1; frame <= 240; ++frame)
        steps += pacer.stepsDue(frame * PERIOD / 2);
    EXPECT_NEAR(steps, 120, 12);
}

TEST(FramePacerTest, AStallIsNotCaughtUp) {
    FramePacer pacer(PERIOD, false, 0);
    EXPECT_EQ(pacer.stepsDue(PERIOD), 1);
    // A second passes: at most MAX_STEPS now, and one step a frame again right after.
    EXPECT_EQ(pacer.stepsDue(1.0), FramePacer::MAX_STEPS);
    EXPECT_EQ(pacer.stepsDue(1.0 + PERIOD), 1);
    EXPECT_EQ(pacer.stepsDue(1.0 + PERIOD), 0);
}

TEST(FramePacerTest, ALateFrameStartsANewCadenceInsteadOfABurst) {
    struct Case {
        double lateBy;   // hand-over after the deadline
        double present;  // time the present took
        double nextDeadline;
    };
    // On time or a little late: the next deadline stays on the cadence (two periods from the start).
    // Handed over more than half a period late: a full period after that hand-over. A present more than
    // half a period slower than usual: a full period after it returned.
    const Case cases[] = {{0.0, 0.0, 2 * PERIOD},
                          {0.004, 0.001, 2 * PERIOD},
                          {0.012, 0.0, PERIOD + 0.012 + PERIOD},
                          {0.050, 0.0, PERIOD + 0.050 + PERIOD},
                          {0.0, 0.006, 2 * PERIOD},
                          {0.0, 0.012, PERIOD + 0.012 + PERIOD}};
    for (const Case& c : cases) {
        FramePacer pacer(PERIOD, false, 0);
        ASSERT_FALSE(pacer.vsyncHonoured());
        EXPECT_DOUBLE_EQ(pacer.handOverAt(0.001), PERIOD);
        const double handedOver = PERIOD + c.lateBy;
        pacer.presented(handedOver, handedOver + c.present);
        EXPECT_NEAR(pacer.handOverAt(0), c.nextDeadline, 1e-9) << c.lateBy << " " << c.present;
    }
}

TEST(FramePacerTest, PresentsThatAreAlwaysSlowKeepTheCadence) {
    // A window surface that takes 10 ms to show every frame: after a few frames that is the usual cost,
    // and the frames come one period apart again.
    FramePacer pacer(PERIOD, false, 0);
    double lastReturn = 0, interval = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const double handedOver = pacer.handOverAt(lastReturn + 0.001);
        const double returned = handedOver + 0.010;
        interval = returned - lastReturn;
        pacer.presented(handedOver, returned);
        lastReturn = returned;
    }
    EXPECT_NEAR(interval, PERIOD, 1e-4);
}

TEST(FramePacerTest, WithVsyncAFrameThatDrawsNothingLooksAgainJustBeforeTheNextRefresh) {
    double now = 0;
    FramePacer pacer = checkedVsyncPacer(now);
    const double refresh = pacer.refreshPeriod();
    pacer.presented(now + 0.010, now + PERIOD);
    EXPECT_NEAR(pacer.presentDeadline(), now + PERIOD + refresh - FramePacer::VSYNC_MARGIN, 1e-9);
    pacer.skipped(now + PERIOD + 0.005);
    EXPECT_NEAR(pacer.presentDeadline(), now + PERIOD + 2 * refresh - FramePacer::VSYNC_MARGIN, 1e-9);
}

TEST(FramePacerTest, OnlyPresentsInARowCountForTheVsyncCheck) {
    FramePacer pacer(PERIOD, true, 0);
    // Fast presents, each after a frame that drew nothing, and hitches: no evidence either way.
    for (int frame = 1; frame <= 3 * FramePacer::VSYNC_CHECK_FRAMES; ++frame) {
        if (frame % 2 == 0) {
            pacer.presented(frame * 0.002, frame * 0.002);
        } else {
            pacer.skipped(frame * 0.002);
        }
        pacer.skipped(frame * 0.002 + 0.001);
    }
    for (int frame = 1; frame <= 3 * FramePacer::VSYNC_CHECK_FRAMES; ++frame)
        pacer.presented(1 + frame * 2.5 * PERIOD, 1 + frame * 2.5 * PERIOD);
    EXPECT_TRUE(pacer.vsyncHonoured());
    EXPECT_TRUE(pacer.checkingVsync());
}

TEST(FramePacerTest, ARestartSkipsTheTimeTheLoopStoodStill) {
    FramePacer pacer(PERIOD, false, 0);
    EXPECT_EQ(pacer.stepsDue(PERIOD), 1);
    pacer.restart(30.0);
    EXPECT_EQ(pacer.stepsDue(30.0), 0);
    EXPECT_EQ(pacer.stepsDue(30.0 + PERIOD), 1);
    EXPECT_DOUBLE_EQ(pacer.handOverAt(30.0), 30.0 + PERIOD);
}

struct Loop {
    int steps = 0;
    std::vector<double> intervals;  // between shown frames, from the second second on
    bool honoured = false;
    double refresh = 0;
};

// Runs the window loop's use of the pacer for `seconds` on `display`: 1 ms of work a frame, a frame drawn
// when it stepped (or the vsync check wants presents); once vsync is refused the host switches it off and
// the present no longer waits.
Loop runLoop(Display display, double seconds = 3) {
    FramePacer pacer(PERIOD, true, 0);
    Loop loop;
    double now = 0, lastShown = -1;
    int presents = 0;
    while (now < seconds) {
        const int steps = pacer.stepsDue(now);
        loop.steps += steps;
        const double drawn = now + 0.001;
        if (steps == 0 && !pacer.checkingVsync()) {
            now = std::max(drawn, pacer.presentDeadline());
            pacer.skipped(now);
            continue;
        }
        const double handedOver = pacer.handOverAt(drawn);
        const double returned = pacer.vsyncHonoured() ? display(handedOver, presents) : handedOver + 0.0003;
        ++presents;
        pacer.presented(handedOver, returned);
        if (lastShown >= 1)
            loop.intervals.push_back(returned - lastShown);
        lastShown = returned;
        now = returned;
    }
    loop.honoured = pacer.vsyncHonoured();
    loop.refresh = pacer.refreshPeriod();
    return loop;
}

TEST(FramePacerTest, VsyncCountsOnlyWhereThePresentWaitsForARealRefresh) {
    struct Case {
        const char* name;
        Display display;
        double refreshHz;  // 0: no vsync expected
    };
    const Case cases[] = {
        {"60 Hz", swapChain<60000>, 60},
        {"59.94 Hz", swapChain<59940>, 59.94},
        {"75 Hz", swapChain<75000>, 75},
        {"120 Hz", swapChain<120000>, 120},
        {"144 Hz", swapChain<144000>, 144},
        // SDL's stand-in for vsync: sleeps to whole milliseconds, a 16 ms cadence.
        {"62.5 Hz timer", [](double h, int) { return std::ceil((h + 0.0003) * 1000 / 16) * 0.016 + 0.0001; },
         0},
        {"no wait", [](double h, int) { return h + 0.0004; }, 0},
        {"6 ms present", [](double h, int) { return h + 0.006; }, 0},
        {"3-9 ms presents", [](double h, int i) { return h + 0.003 + 0.0015 * ((i * 7) % 5); }, 0},
    };
    for (const Case& c : cases) {
        const Loop loop = runLoop(c.display);
        EXPECT_EQ(loop.honoured, c.refreshHz > 0) << c.name;
        if (c.refreshHz > 0) {
            EXPECT_NEAR(loop.refresh, 1 / c.refreshHz, 0.0002) << c.name;
        }
        // The game keeps its own rate, and no frame waits two periods.
        EXPECT_NEAR(loop.steps, 3 / PERIOD, 3) << c.name;
        ASSERT_FALSE(loop.intervals.empty()) << c.name;
        EXPECT_LT(*std::max_element(loop.intervals.begin(), loop.intervals.end()), 2 * PERIOD) << c.name;
        // Without vsync the loop keeps the game's cadence by its deadlines.
        if (c.refreshHz == 0) {
            for (const double interval : loop.intervals)
                EXPECT_NEAR(interval, PERIOD, 0.0005) << c.name;
        }
    }
}

TEST(FramePacerTest, AtTheGameRateEachVsyncPresentIsOneStep) {
    for (const Display display : {Display{swapChain<60000>}, Display{swapChain<59940>}}) {
        FramePacer pacer(PERIOD, true, 0);
        double now = 0;
        for (int frame = 0; frame < 200; ++frame) {
            const int steps = pacer.stepsDue(now);
            if (frame > 2) {
                EXPECT_EQ(steps, 1) << frame;
            }
            const double handedOver = pacer.handOverAt(now + 0.001);
            now = display(handedOver, frame);
            pacer.presented(handedOver, now);
        }
        EXPECT_TRUE(pacer.vsyncHonoured());
    }
}

// A loop the display calls once a refresh (a browser's animation frames, whose callbacks come a little
// early or late): the game keeps its own rate at any refresh, and at the game's rate every frame is one
// step.
TEST(FramePacerTest, ADisplayDrivenLoopKeepsTheGameRateAtAnyRefresh) {
    const double jitter[] = {0.0, 0.002, -0.0015, 0.003, -0.0025, 0.001};
    for (const double hz : {60.0, 59.94, 75.0, 90.0, 120.0, 144.0, 30.0}) {
        FramePacer pacer = FramePacer::displayDriven(PERIOD, 0);
        EXPECT_FALSE(pacer.checkingVsync());
        int steps = 0, turnsWithoutOneStep = 0;
        const int turns = static_cast<int>(3 * hz);
        for (int turn = 1; turn <= turns; ++turn) {
            const int due = pacer.stepsDue(turn / hz + jitter[turn % 6]);
            steps += due;
            turnsWithoutOneStep += turn > FramePacer::VSYNC_CHECK_FRAMES + 1 && due != 1;
        }
        EXPECT_NEAR(steps, 3 / PERIOD, 3) << hz;
        EXPECT_NEAR(pacer.refreshPeriod(), 1 / hz, 0.0005) << hz;
        if (hz < 61 && hz > 59) {
            EXPECT_EQ(turnsWithoutOneStep, 0) << hz;
        }
    }
}

TEST(FramePacerTest, ADisplayDrivenLoopDropsAStallAndStartsAgainAfterARestart) {
    FramePacer pacer = FramePacer::displayDriven(PERIOD, 0);
    double now = 0;
    for (int turn = 0; turn < 60; ++turn)
        pacer.stepsDue(now += PERIOD);
    // A tab stalled for a second: a few steps, not a second of them.
    EXPECT_EQ(pacer.stepsDue(now += 1.0), FramePacer::MAX_STEPS);
    EXPECT_EQ(pacer.stepsDue(now += PERIOD), 1);
    // Hidden for a minute, then shown again: the first frame takes at most one step.
    pacer.restart(now += 60);
    EXPECT_LE(pacer.stepsDue(now += PERIOD), 1);
    EXPECT_EQ(pacer.stepsDue(now += PERIOD), 1);
}

}  // namespace
}  // namespace engine
