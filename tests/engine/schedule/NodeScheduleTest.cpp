/*
 * Drives a node's scheduling calls through a running scene and checks on which frames its
 * callbacks arrive. The fixture puts one counting node into a scene and starts it in a headless
 * runner. Each test then schedules something, steps a fixed number of 1/60 s frames and compares
 * the counts. Expected numbers depend on the exact order of schedule, step, pause and remove
 * calls.
 */
#include "engine/action/IntervalActions.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

class CountingNode : public Node {
public:
    static Ref<CountingNode> create() { return makeInitialized(new CountingNode); }
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0;
};

class NodeScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        node_ = CountingNode::create();
        scene_->addChild(node_);
        runner_.run(scene_);
    }

    HeadlessRunner runner_;
    Ref<Scene> scene_;
    Ref<CountingNode> node_;
};

TEST_F(NodeScheduleTest, ScheduleUpdateCallsUpdateEveryFrameWithTheFrameTime) {
    node_->scheduleUpdate();
    runner_.step(5);
    EXPECT_EQ(node_->updates, 5);
    EXPECT_FLOAT_EQ(node_->lastDt, 1.0f / 60.0f);
    node_->unscheduleUpdate();
    runner_.step(5);
    EXPECT_EQ(node_->updates, 5);
}

TEST_F(NodeScheduleTest, KeyedSchedulesOnceRepeatingAndCancelled) {
    std::vector<uint64_t> once, repeating;
    // Half a second is 30 frames and a quarter is 15, so the repeating callback fires on 15, 30
    // and 45 before it is cancelled. The 30 frames after that would show a leftover call.
    node_->scheduleOnce([&](float) { once.push_back(runner_.frameCount()); }, 0.5f, "once");
    node_->schedule([&](float) { repeating.push_back(runner_.frameCount()); }, 0.25f, "rep");
    EXPECT_TRUE(node_->isScheduled("once"));
    runner_.step(45);
    node_->unschedule("rep");
    runner_.step(30);
    EXPECT_EQ(once, (std::vector<uint64_t>{30}));
    EXPECT_EQ(repeating, (std::vector<uint64_t>{15, 30, 45}));
    EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(NodeScheduleTest, RepeatCountGivesRepeatPlusOneCalls) {
    int calls = 0;
    // The count is for repeats after the first call, so 49 gives 50. They need 50 × 0.03 = 1.5 s,
    // or 90 frames; running 600 shows that the schedule really ends.
    node_->schedule([&](float) { ++calls; }, 0.03f, 49, 0, "total");
    runner_.step(600);
    EXPECT_EQ(calls, 50);
}

TEST_F(NodeScheduleTest, PauseAndResumeOfOneNodeLeaveOthersAlone) {
    Ref<CountingNode> other = CountingNode::create();
    scene_->addChild(other);
    node_->scheduleUpdate();
    other->scheduleUpdate();
    node_->setPosition(0, 0);
    // Pausing must stop actions as well as updates. At 60 units per second the node reaches x 30
    // after 30 frames, stays there while paused, and covers the other 30 after resuming.
    node_->runAction(MoveBy::create(1, {60, 0}));
    runner_.step(30);
    node_->pause();
    EXPECT_TRUE(node_->isPaused());
    runner_.step(30);
    EXPECT_EQ(node_->updates, 30);
    EXPECT_EQ(other->updates, 60);
    EXPECT_NEAR(node_->getPositionX(), 30, 1e-3);
    node_->resume();
    runner_.step(30);
    EXPECT_EQ(node_->updates, 60);
    EXPECT_FLOAT_EQ(node_->getPositionX(), 60);
}

TEST_F(NodeScheduleTest, RemovalWithCleanupCancelsSchedules) {
    int calls = 0;
    node_->schedule([&](float) { ++calls; }, 0, "tick");
    node_->scheduleUpdate();
    runner_.step(2);
    node_->removeFromParent();
    EXPECT_FALSE(node_->isScheduled("tick"));
    runner_.step(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(node_->updates, 2);
}

TEST_F(NodeScheduleTest, ACallbackMayRemoveItsNodeAndASibling) {
    Ref<CountingNode> sibling = CountingNode::create();
    scene_->addChild(sibling);
    Node* self = node_.get();
    // Leaves the scene as the node's owner, so the removal inside the callback can drop its last
    // lasting reference while the callback is still running.
    node_.reset();
    int calls = 0;
    int siblingCalls = 0;
    self->scheduleOnce(
        [&, self](float) {
            ++calls;
            scene_->removeChild(sibling.get());
            self->removeFromParent();
        },
        0, "bye");
    // Comes later in the same pass as "bye", which cancels it first.
    sibling->schedule([&](float) { ++siblingCalls; }, 0, "tick");
    runner_.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(siblingCalls, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(NodeScheduleTest, SchedulesOfANodeOutsideTheSceneWaitUntilItEnters) {
    Ref<CountingNode> loose = CountingNode::create();
    int calls = 0;
    loose->schedule([&](float) { ++calls; }, 0, "tick");
    runner_.step(3);
    EXPECT_EQ(calls, 0);
    // Frames spent outside the scene are not made up for: three steps after entering give three
    // calls, not six.
    scene_->addChild(loose);
    runner_.step(3);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace engine
