/*
 * Checks on which frame actions finish, using a headless runner so that time passes only when a
 * test steps it. Tests give one node in a running scene an action, step the runner, then read the
 * node's action count, its properties or what a callback recorded. A table covers the finish
 * frames of finite actions, and the remaining tests look at end values, callbacks inside
 * sequences, endless repeats, parallel parts and a node that joins the scene late.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/HeadlessRunner.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// A running scene with one node to run actions on, stepped at 1/60 s.
class ActionTimingTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        node_ = Node::create();
        scene_->addChild(node_);
        runner_.run(scene_);
    }

    // Steps until the node has no action left; returns the frame on which that happened.
    int framesUntilIdle(int limit = 600) {
        // The step comes before the check, so an action that ends in its first step yields 1, not
        // 0.
        for (int frame = 1; frame <= limit; ++frame) {
            runner_.step();
            if (node_->getNumberOfRunningActions() == 0)
                return frame;
        }
        // No case expects -1, so an action that never ends fails the comparison instead of hanging
        // the test.
        return -1;
    }

    // Declared first and so destroyed last, after the fixture has let go of its node and scene
    // references.
    HeadlessRunner runner_;
    Ref<Scene> scene_;
    Ref<Node> node_;
};

struct FinishCase {
    std::string name;
    // A factory, so that each action is created only when its case runs.
    std::function<Ref<Action>()> make;
    int finishFrame;
};

// Timed cases expect duration times 60, so 0.25 s ends on frame 15. All cases share one node, and
// each relies on the previous action being gone, because the idle check counts every action on the
// node.
TEST_F(ActionTimingTest, FiniteActionsEndOnTheFrameTheirDurationIsReached) {
    using V = std::vector<Ref<FiniteTimeAction>>;
    const std::vector<FinishCase> cases = {
        {"MoveTo 0.5",
         [] {
             return MoveTo::create(0.5f, {100, 0});
         },
         30},
        {"MoveBy 1.0",
         [] {
             return MoveBy::create(1.0f, {10, 0});
         },
         60},
        {"ScaleTo 0.25", [] { return ScaleTo::create(0.25f, 2.0f); }, 15},
        {"ScaleTo xy 0.1", [] { return ScaleTo::create(0.1f, 2.0f, 3.0f); }, 6},
        {"RotateBy 0.2", [] { return RotateBy::create(0.2f, 90); }, 12},
        {"RotateTo 0.3", [] { return RotateTo::create(0.3f, 45); }, 18},
        {"FadeTo 0.5", [] { return FadeTo::create(0.5f, 10); }, 30},
        {"FadeIn 0.4", [] { return FadeIn::create(0.4f); }, 24},
        {"FadeOut 0.4", [] { return FadeOut::create(0.4f); }, 24},
        {"TintTo 0.5", [] { return TintTo::create(0.5f, 1, 2, 3); }, 30},
        {"TintBy 0.5", [] { return TintBy::create(0.5f, -10, 0, 0); }, 30},
        {"DelayTime 0.5", [] { return DelayTime::create(0.5f); }, 30},
        {"ProgressFromTo 0.5", [] { return ProgressFromTo::create(0.5f, 0, 100); }, 30},
        {"CallFunc", [] { return CallFunc::create([] {}); }, 1},
        {"Show", [] { return Show::create(); }, 1},
        {"Hide", [] { return Hide::create(); }, 1},
        {"ToggleVisibility", [] { return ToggleVisibility::create(); }, 1},
        {"FlipX", [] { return FlipX::create(true); }, 1},
        {"FlipY", [] { return FlipY::create(true); }, 1},
        {"Sequence of two 0.25 moves",
         [] {
             return Sequence::create(V{MoveBy::create(0.25f, {1, 0}), MoveBy::create(0.25f, {1, 0})});
         },
         30},
        {"Sequence delay+call",
         [] {
             // The call adds no frame of its own: it runs in the step that ends the delay, giving
             // 30 rather than 31.
             return Sequence::create(V{DelayTime::create(0.5f), CallFunc::create([] {})});
         },
         30},
        {"Sequence of three thirds",
         [] {
             // The parts take 6, 12 and 42 frames. None of these durations is exact in binary
             // floating point, yet the total must still be 60.
             return Sequence::create(
                 V{DelayTime::create(0.1f), DelayTime::create(0.2f), DelayTime::create(0.7f)});
         },
         60},
        {"Spawn longest wins",
         [] {
             // The move ends after 15 frames, but the spawn lasts until the fade ends on frame 30.
             return Spawn::create(V{MoveBy::create(0.25f, {1, 0}), FadeOut::create(0.5f)});
         },
         30},
        {"Repeat 3x 0.1", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        {"Repeat 10x 1/60", [] { return Repeat::create(DelayTime::create(1.0f / 60.0f), 10); }, 10},
        {"Repeat of sequence",
         [] {
             // One pass is 12 + 18 = 30 frames, so four passes take 120 only if no frame is lost
             // where they join.
             return Repeat::create(Sequence::create(V{DelayTime::create(0.2f), DelayTime::create(0.3f)}), 4);
         },
         120},
        {"Repeat zero times", [] { return Repeat::create(DelayTime::create(1.0f), 0); }, 1},
        {"Empty sequence", [] { return Sequence::create(V{}); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node_->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(), c.finishFrame);
    }
}

TEST_F(ActionTimingTest, MoveLandsExactlyOnTheLastFrameAndNotBefore) {
    node_->setPosition(0, 0);
    node_->runAction(MoveTo::create(0.5f, {300, 60}));
    // Frame 29 is at about 0.483 s, one step short of the 0.5 s duration.
    runner_.step(29);
    EXPECT_LT(node_->getPositionX(), 300.0f);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    runner_.step();
    // Compared exactly, because the last frame must set the target itself and not an interpolated
    // value near it.
    EXPECT_EQ(node_->getPosition(), Vec2(300, 60));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, SequenceCallsOnTheFrameItsDelayEnds) {
    std::vector<uint64_t> calls;
    node_->runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create([&] { calls.push_back(runner_.frameCount()); }),
         DelayTime::create(0.25f), CallFunc::create([&] { calls.push_back(runner_.frameCount()); })}));
    // Runs 15 frames past the end of the sequence, so a callback that fired again would show up as
    // an extra entry.
    runner_.step(60);
    EXPECT_EQ(calls, (std::vector<uint64_t>{30, 45}));
}

TEST_F(ActionTimingTest, RepeatForeverKeepsRestartingWithoutDrift) {
    int calls = 0;
    node_->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })})));
    // 100 cycles of 6 frames: the epsilon never accumulates into a lost or gained frame.
    runner_.step(600);
    EXPECT_EQ(calls, 100);
    // The call after frame 600 is due on frame 606, so five more steps must bring none and the
    // sixth exactly one.
    runner_.step(5);
    EXPECT_EQ(calls, 100);
    runner_.step();
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    int calls = 0;
    // The repeated action takes no time, so the repeat has to stop after one run per step instead
    // of looping within a single update.
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    runner_.step(7);
    EXPECT_EQ(calls, 7);
}

TEST_F(ActionTimingTest, SpawnRunsPartsSideBySide) {
    node_->setPosition(0, 0);
    node_->runAction(Spawn::create({MoveBy::create(0.5f, {60, 0}), FadeTo::create(0.25f, 0)}));
    // After 15 frames the 0.25 s fade is complete, while the 0.5 s move is halfway, at 30 of 60.
    runner_.step(15);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_NEAR(node_->getPositionX(), 30.0f, 1e-3f);
    runner_.step(15);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60.0f);
}

TEST_F(ActionTimingTest, ActionsOfANodeOutsideTheRunningSceneWait) {
    Ref<Node> loose = Node::create();
    loose->runAction(MoveTo::create(0.5f, {100, 0}));
    runner_.step(10);
    EXPECT_EQ(loose->getPositionX(), 0.0f);
    scene_->addChild(loose);
    // The 30 steps after joining cover the whole 0.5 s move, so the earlier ten need not count
    // towards it.
    runner_.step(30);
    EXPECT_EQ(loose->getPositionX(), 100.0f);
}

}  // namespace
}  // namespace engine
