/*
 * Tests the scheduler alone, without nodes or a runner, by feeding it fixed 1/60 s updates. Most
 * timing checks go through a recorder that numbers the frames and notes the number at each call,
 * so an expected result is a list of frames. The remaining tests cover the value passed to
 * callbacks, keys, pausing, and changes made to the schedule or its target while a callback runs.
 */
#include "engine/schedule/Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class Target : public RefCounted {};

// Steps a bare scheduler frame by frame and records on which frames the callback fired.
struct Recorder {
    Scheduler scheduler;
    Ref<Target> target = Ref<Target>(new Target);
    std::vector<int> frames;
    int frame = 0;

    Scheduler::Callback recorder() {
        // The callback holds a pointer to this recorder, so the recorder must stay where it is for
        // as long as its scheduler may call it.
        return [this](float) { frames.push_back(frame); };
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the update, so the first update is frame 1 and a call made during it
            // is recorded as 1.
            ++frame;
            scheduler.update(FRAME);
        }
    }
};

// One row of the timing table. The repeat value counts calls after the first, a nonzero delay
// takes the place of the first interval, and a frame listed twice in the expected list means two
// calls within one update.
struct TimingCase {
    std::string name;
    float interval;
    unsigned repeat;
    float delay;
    int frames;
    std::vector<int> expected;
};

TEST(SchedulerTest, FiringFramesFollowTheCarryRule) {
    const unsigned forever = Scheduler::REPEAT_FOREVER;
    // With a delay of 0.25 s and an interval of 0.1 s the first call comes on frame 15 and the
    // next ones 6 frames apart, on 21 and 27. An interval of 0.01 s is 0.6 of a frame: one
    // interval has passed after frame 1, three after frame 2 and five after frame 3, which gives
    // 1, 2, 2, 3, 3.
    const std::vector<TimingCase> cases = {
        // The remainder carries: 0.03 s is 1.8 frames, so calls come on frames 2, 4, 6, 8, 9, 11, ...
        {"every 0.03 s", 0.03f, forever, 0, 18, {2, 4, 6, 8, 9, 11, 13, 15, 17, 18}},
        {"every frame", 0, forever, 0, 4, {1, 2, 3, 4}},
        {"every 0.5 s", 0.5f, forever, 0, 90, {30, 60, 90}},
        {"once after 0.5 s", 0, 0, 0.5f, 90, {30}},
        {"once at the next frame", 0, 0, 0, 5, {1}},
        {"three calls every 0.1 s", 0.1f, 2, 0, 60, {6, 12, 18}},
        {"delay then interval", 0.1f, 2, 0.25f, 60, {15, 21, 27}},
        {"interval below a frame catches up", 0.01f, forever, 0, 3, {1, 2, 2, 3, 3}},
        {"every frame, three calls", 0, 2, 0, 10, {1, 2, 3}},
        {"every frame after a delay, four calls", 0, 3, 0.5f, 40, {30, 31, 32, 33}},
        {"every frame after a delay", 0, forever, 0.05f, 6, {3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row restarts the frame numbers and leaves no schedule behind
        // from the row before.
        Recorder r;
        r.scheduler.schedule(r.recorder(), r.target.get(), c.interval, c.repeat, c.delay, "key");
        r.step(c.frames);
        EXPECT_EQ(r.frames, c.expected);
    }
}

TEST(SchedulerTest, TheCallbackReceivesTheIntervalOrTheFrameTime) {
    Recorder r;
    std::vector<float> received;
    r.scheduler.schedule([&](float dt) { received.push_back(dt); }, r.target.get(), 0.05f, 1, 0.2f, "a");
    r.scheduler.scheduleUpdate([&](float dt) { received.push_back(dt); }, r.target.get());
    r.step(16);
    // Sixteen frame updates plus two keyed calls, on frame 12 (0.2 s) and frame 15 (0.05 s later),
    // make 18 values. The frame update runs before the keyed call although it was scheduled
    // second, so frame 12 fills indexes 11 and 12, and frame 15 fills 15 and 16. The first keyed
    // call receives the delay, the second the interval.
    ASSERT_EQ(received.size(), 18u);
    EXPECT_FLOAT_EQ(received[0], FRAME);
    EXPECT_FLOAT_EQ(received[12], 0.2f);
    EXPECT_FLOAT_EQ(received[16], 0.05f);
}

TEST(SchedulerTest, SchedulingUnderAKeyReplacesAndUnschedulingCancels) {
    Recorder r;
    int first = 0, second = 0;
    r.scheduler.schedule([&](float) { ++first; }, r.target.get(), 0, Scheduler::REPEAT_FOREVER, 0, "k");
    r.step(2);
    // The same key and target replace the earlier callback instead of adding to it, so the first
    // count stays at 2.
    r.scheduler.schedule([&](float) { ++second; }, r.target.get(), 0, Scheduler::REPEAT_FOREVER, 0, "k");
    r.step(3);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    EXPECT_TRUE(r.scheduler.isScheduled("k", r.target.get()));
    r.scheduler.unschedule("k", r.target.get());
    EXPECT_FALSE(r.scheduler.isScheduled("k", r.target.get()));
    r.step(3);
    EXPECT_EQ(second, 3);
}

TEST(SchedulerTest, KeysAreSeparatePerTarget) {
    Recorder r;
    Ref<Target> other(new Target);
    int a = 0, b = 0;
    r.scheduler.schedule([&](float) { ++a; }, r.target.get(), 0, Scheduler::REPEAT_FOREVER, 0, "k");
    r.scheduler.schedule([&](float) { ++b; }, other.get(), 0, Scheduler::REPEAT_FOREVER, 0, "k");
    // Cancelling the key for one target must leave the same key of the other target running.
    r.scheduler.unschedule("k", other.get());
    r.step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
}

TEST(SchedulerTest, ChangesFromInsideCallbacksTakeEffectSafely) {
    Recorder r;
    std::vector<std::string> calls;
    // "a" cancels "b" (later in the same pass) and adds "c" (first counted next frame);
    // "once" reschedules its own key from inside its last call.
    r.scheduler.schedule(
        [&](float) {
            calls.push_back("a");
            r.scheduler.unschedule("b", r.target.get());
            r.scheduler.schedule([&](float) { calls.push_back("c"); }, r.target.get(), 0, 0, 0, "c");
        },
        r.target.get(), 0, 0, 0, "a");
    r.scheduler.schedule([&](float) { calls.push_back("b"); }, r.target.get(), 0, Scheduler::REPEAT_FOREVER,
                         0, "b");
    r.scheduler.schedule(
        [&](float) {
            calls.push_back("once");
            // During its last call the entry already counts as gone. That lets the callback use
            // the key again without the new entry being dropped when the call returns.
            EXPECT_FALSE(r.scheduler.isScheduled("once", r.target.get()));
            r.scheduler.schedule([&](float) { calls.push_back("again"); }, r.target.get(), 0, 0, 0, "once");
        },
        r.target.get(), 0, 0, 0, "once");
    r.step(3);
    // Frame 1 runs "a" and "once"; the entries they add wait for frame 2 and run in the order they
    // were added. Frame 3 adds nothing, because both were single calls.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "c", "again"}));
}

TEST(SchedulerTest, APausedTargetNeitherCountsNorFires) {
    Recorder r;
    r.scheduler.schedule(r.recorder(), r.target.get(), 0.5f, Scheduler::REPEAT_FOREVER, 0, "k");
    r.step(15);
    r.scheduler.pauseTarget(r.target.get());
    r.step(100);
    r.scheduler.resumeTarget(r.target.get());
    r.step(15);
    // The 15 frames counted before the pause are kept, and 15 more complete the half second. The
    // recorder's own number also runs through the 100 paused frames, hence 15 + 100 + 15 = 130.
    EXPECT_EQ(r.frames, (std::vector<int>{130}));
}

TEST(SchedulerTest, ACallbackMayReleaseItsOwnTarget) {
    Scheduler scheduler;
    bool destroyedDuringCall = false;
    struct Probe : RefCounted {
        bool* destroyed;
        explicit Probe(bool* d) : destroyed(d) {}
        ~Probe() override { *destroyed = true; }
    };
    bool destroyed = false;
    Ref<Probe> owner(new Probe(&destroyed));
    Probe* raw = owner.get();
    scheduler.schedule(
        [&](float) {
            // Drops the test's only reference in the middle of the call. The target must live
            // until the callback returns, which also keeps the raw pointer below valid, and must
            // be gone once the update has finished.
            owner.reset();
            destroyedDuringCall = destroyed;
            scheduler.unscheduleAllForTarget(raw);
        },
        raw, 0, 0, 0, "k");
    scheduler.update(FRAME);
    EXPECT_FALSE(destroyedDuringCall);
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace engine
