/*
 * Changes the scene or a node's actions while those actions are running or waiting, and checks
 * what still runs afterwards. The fixture puts an empty scene on a HeadlessRunner, addNode
 * attaches nodes to it, and each step of the runner advances the actions by one frame. Where a
 * node must be freed by its removal, the test keeps only a raw pointer, which leaves ownership to
 * the scene.
 */
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

class ActionMutationTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        runner_.run(scene_);
    }

    Ref<Node> addNode() {
        Ref<Node> node = Node::create();
        scene_->addChild(node);
        return node;
    }

    HeadlessRunner runner_;
    Ref<Scene> scene_;
};

TEST_F(ActionMutationTest, RemoveSelfAtTheEndOfASequenceFreesTheNode) {
    // The temporary reference ends with this statement, so RemoveSelf frees the node while its own
    // sequence is still being run.
    Node* node = addNode().get();
    int calls = 0;
    node->runAction(Sequence::create(
        {MoveBy::create(0.5f, {10, 0}), RemoveSelf::create(), CallFunc::create([&] { ++calls; })}));
    // The move takes 30 frames: after 29 the node is still there, and the 30th both finishes the
    // move and removes it.
    runner_.step(29);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    runner_.step();
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // The part after RemoveSelf belongs to a cleaned-up node and never runs.
    runner_.step(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionMutationTest, CallFuncThatRemovesItsOwnNode) {
    Ref<Node> node = addNode();
    Node* raw = node.get();
    // Without this the test would keep the node alive, and the callback would not be removing it
    // from its last owner.
    node.reset();
    raw->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([raw] { raw->removeFromParent(); })}));
    runner_.step(6);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionMutationTest, RemovingASiblingDuringThePassSkipsItsActions) {
    // The first node removes the second during the same action pass; the second's action must not run
    // (it would touch a freed node), and the first's must run exactly once per frame.
    Ref<Node> first = addNode();
    Node* second = addNode().get();
    int firstCalls = 0;
    int secondCalls = 0;
    first->runAction(RepeatForever::create(CallFunc::create([&] {
        ++firstCalls;
        if (second) {
            second->removeFromParent();
            // The callback runs again in later frames, when the second node is already gone.
            second = nullptr;
        }
    })));
    second->runAction(RepeatForever::create(CallFunc::create([&] { ++secondCalls; })));
    runner_.step(3);
    EXPECT_EQ(firstCalls, 3);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(ActionMutationTest, ActionsStartedFromACallbackWaitForTheNextFrame) {
    Ref<Node> node = addNode();
    std::vector<uint64_t> frames;
    node->runAction(CallFunc::create([&] {
        frames.push_back(runner_.frameCount());
        node->runAction(CallFunc::create([&] { frames.push_back(runner_.frameCount()); }));
    }));
    runner_.step(3);
    // The outer callback runs in frame 1. The action it starts waits for frame 2 although the pass
    // is still under way, and the third step adds nothing.
    EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
}

TEST_F(ActionMutationTest, StoppingAllActionsFromInsideOneStopsTheRest) {
    Ref<Node> node = addNode();
    int later = 0;
    node->runAction(CallFunc::create([&] { node->stopAllActions(); }));
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++later; })));
    runner_.step(3);
    // The stop comes from the action added first, so the second must be skipped even in that same
    // frame.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionMutationTest, RemovalWithCleanupStopsActionsWithoutItKeepsThem) {
    Ref<Node> kept = addNode();
    Ref<Node> cleaned = addNode();
    kept->runAction(MoveBy::create(1, {60, 0}));
    cleaned->runAction(MoveBy::create(1, {60, 0}));
    kept->removeFromParentAndCleanup(false);
    cleaned->removeFromParentAndCleanup(true);
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    scene_->addChild(kept);
    // No frame ran while the node was detached, so its kept action still has the full second, or
    // 60 frames, to play.
    runner_.step(60);
    EXPECT_FLOAT_EQ(kept->getPositionX(), 60);
}

}  // namespace
}  // namespace engine
