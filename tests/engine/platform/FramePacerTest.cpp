#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double PERIOD = 1.0 / 60;

TEST(FramePacerTest, PresentsThatJitterAroundTheDisplayRateGiveOneStepEach) {
    // The loop's first frame may come at any phase of the display (here half a period after the pacer
    // started, the worst case for rounding) or late by some periods.
    for (const double firstFrame : {PERIOD, 1.5 * PERIOD, 2.5 * PERIOD, 0.3}) {
        FramePacer pacer(PERIOD, true, 0);
        pacer.stepsDue(firstFrame);
        const double jitter[] = {0.002, -0.003, 0.0, 0.004, -0.0035};
        int steps = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            const double now = firstFrame + frame * PERIOD + jitter[frame % 5];
            const int due = pacer.stepsDue(now);
            if (frame > 2) {
                EXPECT_EQ(due, 1) << firstFrame << " frame " << frame;
            }
            steps += due;
            pacer.frameEnded(now, true);
        }
        EXPECT_NEAR(steps, 200, 1);
        EXPECT_TRUE(pacer.vsyncHonoured());
    }
}

TEST(FramePacerTest, WithVsyncAPresentThatReturnedEarlyIsStillOneStep) {
    FramePacer pacer(PERIOD, true, 0);
    EXPECT_EQ(pacer.stepsDue(PERIOD), 1);
    pacer.frameEnded(PERIOD + 0.003, true);
    EXPECT_EQ(pacer.stepsDue(PERIOD + 0.003), 1);
    // Without a present just before, an early frame waits for its time.
    pacer.frameEnded(PERIOD + 0.004, false);
    EXPECT_EQ(pacer.stepsDue(PERIOD + 0.005), 0);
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
        double lateBy;
        double nextDeadline;
    };
    // On time or a little late: the next deadline stays on the cadence (two periods from the start).
    // More than half a period late: a full period after that present.
    const Case cases[] = {{0.0, 2 * PERIOD},
                          {0.004, 2 * PERIOD},
                          {0.012, PERIOD + 0.012 + PERIOD},
                          {0.050, PERIOD + 0.050 + PERIOD}};
    for (const Case& c : cases) {
        FramePacer pacer(PERIOD, false, 0);
        ASSERT_TRUE(pacer.sleepsBeforePresent());
        EXPECT_DOUBLE_EQ(pacer.presentDeadline(), PERIOD);
        pacer.frameEnded(PERIOD + c.lateBy, true);
        EXPECT_NEAR(pacer.presentDeadline(), c.nextDeadline, 1e-9) << c.lateBy;
    }
}

TEST(FramePacerTest, WithVsyncAFrameThatDrawsNothingLooksAgainJustBeforeTheNextRefresh) {
    FramePacer pacer(PERIOD, true, 0);
    pacer.frameEnded(0.100, true);
    EXPECT_NEAR(pacer.presentDeadline(), 0.100 + PERIOD - FramePacer::VSYNC_MARGIN, 1e-9);
    pacer.frameEnded(0.105, false);
    EXPECT_NEAR(pacer.presentDeadline(), 0.100 + 2 * PERIOD - FramePacer::VSYNC_MARGIN, 1e-9);
}

TEST(FramePacerTest, VsyncThatIsNotHonouredFallsBackToSleeping) {
    struct Case {
        double presentEvery;
        bool honoured;
    };
    for (const Case& c : {Case{0.001, false}, Case{PERIOD, true}, Case{0.8 * PERIOD, true}}) {
        FramePacer pacer(PERIOD, true, 0);
        double now = 0;
        for (int frame = 0; frame <= FramePacer::VSYNC_CHECK_FRAMES; ++frame) {
            now += c.presentEvery;
            pacer.frameEnded(now, true);
        }
        EXPECT_EQ(pacer.vsyncHonoured(), c.honoured) << c.presentEvery;
        EXPECT_EQ(pacer.sleepsBeforePresent(), !c.honoured);
        EXPECT_FALSE(pacer.checkingVsync());
    }
}

TEST(FramePacerTest, OnlyPresentsInARowCountForTheVsyncCheck) {
    FramePacer pacer(PERIOD, true, 0);
    // Fast presents, each after a frame that drew nothing, and hitches: no evidence either way.
    for (int frame = 1; frame <= 3 * FramePacer::VSYNC_CHECK_FRAMES; ++frame) {
        pacer.frameEnded(frame * 0.002, frame % 2 == 0);
        pacer.frameEnded(frame * 0.002 + 0.001, false);
    }
    for (int frame = 1; frame <= 3 * FramePacer::VSYNC_CHECK_FRAMES; ++frame)
        pacer.frameEnded(1 + frame * 2.5 * PERIOD, true);
    EXPECT_TRUE(pacer.vsyncHonoured());
    EXPECT_TRUE(pacer.checkingVsync());
}

TEST(FramePacerTest, ARestartSkipsTheTimeTheLoopStoodStill) {
    FramePacer pacer(PERIOD, false, 0);
    EXPECT_EQ(pacer.stepsDue(PERIOD), 1);
    pacer.restart(30.0);
    EXPECT_EQ(pacer.stepsDue(30.0), 0);
    EXPECT_EQ(pacer.stepsDue(30.0 + PERIOD), 1);
    EXPECT_DOUBLE_EQ(pacer.presentDeadline(), 30.0 + PERIOD);
}

}  // namespace
}  // namespace engine
