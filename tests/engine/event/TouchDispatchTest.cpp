/*
 * Drives simulated fingers through a running scene and compares the log of listener calls with the
 * expected sequence. The fixture starts the scene first, so nodes added later are part of the
 * running tree at once; its helpers add a node, attach a logging listener and play a touch. A
 * listener's answer to the began phase decides whether it hears the later phases, and the swallow
 * flag decides whether listeners below hear the touch. The remaining tests change the tree or the
 * listeners between touches or from inside a callback, and check that the next call already
 * respects the change.
 */
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

// Nodes with touch listeners that log "<name>:<phase>" for every call they get.
class TouchDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        runner_.run(scene_);
    }

    // Gives the node a listener that answers began with `claims`. The callbacks write to the
    // fixture's log through `this`, and the name is copied into each of them. The listener is
    // returned so that a test can remove it, query it or replace one of its callbacks after
    // registration.
    Ref<EventListenerTouchOneByOne> listen(Node* node, const std::string& name, bool claims, bool swallows) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](Touch*) {
            log_.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*) { log_.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*) { log_.push_back(name + ":ended"); };
        listener->onTouchCancelled = [this, name](Touch*) { log_.push_back(name + ":cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Ref<Node> addNode(Node* parent, int z) {
        Ref<Node> node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    // Plays one finger, id 1, through began, moved and ended. The three places differ by 10 units
    // on both axes, so the previous and start locations can be told apart.
    void touchThrough() {
        runner_.touchBegan(1, {10, 10});
        runner_.touchMoved(1, {20, 20});
        runner_.touchEnded(1, {30, 30});
    }

    static EventDispatcher& dispatcher() { return Director::instance().getEventDispatcher(); }

    HeadlessRunner runner_;
    Ref<Scene> scene_;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(TouchDispatchTest, TopMostNodeHearsFirstAndSwallowingHidesTheTouchBelow) {
    Ref<Node> bottom = addNode(scene_.get(), 0);
    Ref<Node> top = addNode(scene_.get(), 5);
    // The lower listener claims as well, so its absence from the log can come from the swallowing
    // alone and not from its own answer.
    listen(bottom.get(), "bottom", true, false);
    listen(top.get(), "top", true, true);
    touchThrough();
    EXPECT_EQ(log_, (Log{"top:began", "top:moved", "top:ended"}));
}

TEST_F(TouchDispatchTest, NonSwallowingPassesBeganDownAndEveryClaimerFollows) {
    Ref<Node> bottom = addNode(scene_.get(), 0);
    Ref<Node> middle = addNode(scene_.get(), 1);
    Ref<Node> top = addNode(scene_.get(), 2);
    listen(bottom.get(), "bottom", true, false);
    // Refuses the touch: it hears began, since the listener above does not swallow, but is left
    // out of moved and ended.
    listen(middle.get(), "middle", false, false);
    listen(top.get(), "top", true, false);
    touchThrough();
    EXPECT_EQ(log_, (Log{"top:began", "middle:began", "bottom:began", "top:moved", "bottom:moved",
                         "top:ended", "bottom:ended"}));
}

// A finger that begins again before its end arrived (the end was lost) cancels the old touch first:
// a listener that claimed the old touch and refuses the new one hears neither its moves nor its end.
TEST_F(TouchDispatchTest, ATouchBeginningAgainWithoutAnEndCancelsTheOldOne) {
    Ref<Node> node = addNode(scene_.get(), 0);
    int claims = 0;
    auto listener = listen(node.get(), "node", true, false);
    // Replaces the callback on a listener that is already registered. The counter makes it claim
    // the first touch and refuse the second: ++claims is 1, then 2.
    listener->onTouchBegan = [this, &claims](Touch*) {
        log_.push_back("node:began");
        return ++claims == 1;
    };
    runner_.touchBegan(1, {10, 10});
    // Same finger id with no end in between, which is what forces the cancel ahead of the second
    // began.
    runner_.touchBegan(1, {50, 50});
    runner_.touchMoved(1, {60, 60});
    runner_.touchEnded(1, {70, 70});
    EXPECT_EQ(log_, (Log{"node:began", "node:cancelled", "node:began"}));
}

TEST_F(TouchDispatchTest, DrawOrderDecidesAmongNestedNodesAndEqualZ) {
    // Drawing order: a, a's child with z -1 before a, then b (added after a, same z).
    Ref<Node> a = addNode(scene_.get(), 0);
    // A negative z draws a child before its own parent, so it lies beneath it. Touch order is the
    // reverse of drawing order: behindA, a, b are drawn, and b, a, behindA hear.
    Ref<Node> behindA = addNode(a.get(), -1);
    Ref<Node> b = addNode(scene_.get(), 0);
    listen(behindA.get(), "behindA", false, false);
    listen(a.get(), "a", false, false);
    listen(b.get(), "b", false, false);
    runner_.touchBegan(1, {0, 0});
    EXPECT_EQ(log_, (Log{"b:began", "a:began", "behindA:began"}));
}

// The order follows the tree as it is when each touch begins: a change of z, visibility or parent
// between two touches decides who hears the next one first.
TEST_F(TouchDispatchTest, ChangesBetweenTouchesReorderTheNextTouch) {
    struct Case {
        std::string name;
        // The changes are lambdas without captures, so they fit a plain function pointer and get
        // the nodes of the current round as arguments.
        void (*change)(Node& first, Node& second);
        Log expected;
    };
    // Before each change, second (z 1) hears ahead of first (z 0). Raising first to z 2 puts it
    // above; hiding second leaves first alone; making first a child of second draws it after its
    // new parent, so it hears before it.
    const std::vector<Case> cases = {
        {"z raised", [](Node& first, Node&) { first.setLocalZOrder(2); }, {"first:began", "second:began"}},
        {"hidden", [](Node&, Node& second) { second.setVisible(false); }, {"first:began"}},
        {"moved under a later sibling",
         [](Node& first, Node& second) {
             Ref<Node> keep(&first);
             // Without cleanup the node keeps its listener while it changes parent; a removal with
             // cleanup would unregister it and the next touch would not reach it.
             first.removeFromParentAndCleanup(false);
             second.addChild(keep);
         },
         {"first:began", "second:began"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> first = addNode(scene_.get(), 0);
        Ref<Node> second = addNode(scene_.get(), 1);
        auto firstListener = listen(first.get(), "first", false, false);
        auto secondListener = listen(second.get(), "second", false, false);
        runner_.touchBegan(1, {0, 0});
        EXPECT_EQ(log_, (Log{"second:began", "first:began"}));
        log_.clear();
        c.change(*first, *second);
        // Finger 1 was never ended, so a second id is used to begin an independent touch rather
        // than restart the old one.
        runner_.touchBegan(2, {0, 0});
        EXPECT_EQ(log_, c.expected);
        log_.clear();
        // Listeners and nodes of this round must go, or they would also answer in the next round,
        // which reuses the same scene and finger ids.
        dispatcher().removeEventListener(firstListener.get());
        dispatcher().removeEventListener(secondListener.get());
        scene_->removeAllChildren();
    }
}

TEST_F(TouchDispatchTest, InvisiblePausedAndDetachedNodesHearNothing) {
    struct Case {
        std::string name;
        void (*prepare)(Node& node, Node& parent);
    };
    // Four ways to silence a node whose listener is still registered. The last one detaches it
    // without cleanup, so it is the absence from the running scene that counts there.
    const std::vector<Case> cases = {
        {"invisible", [](Node& n, Node&) { n.setVisible(false); }},
        {"invisible parent", [](Node&, Node& p) { p.setVisible(false); }},
        {"paused", [](Node& n, Node&) { n.pause(); }},
        {"removed without cleanup", [](Node& n, Node&) { n.removeFromParentAndCleanup(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        Ref<Node> parent = addNode(scene_.get(), 0);
        Ref<Node> node = addNode(parent.get(), 0);
        // Claims and swallows, so a node that was wrongly reached would log all three phases.
        auto listener = listen(node.get(), "n", true, true);
        c.prepare(*node, *parent);
        touchThrough();
        EXPECT_TRUE(log_.empty());
        // Needed for the detached case: that node is no longer below `parent`, so removing the
        // parent does not reach its listener.
        dispatcher().removeEventListener(listener.get());
        parent->removeFromParent();
    }
}

TEST_F(TouchDispatchTest, APausedNodeHearsAgainAfterResume) {
    Ref<Node> node = addNode(scene_.get(), 0);
    listen(node.get(), "n", true, false);
    node->pause();
    // This tap must leave no trace; otherwise the log would hold began and ended twice.
    runner_.tap({1, 1});
    node->resume();
    runner_.tap({1, 1});
    EXPECT_EQ(log_, (Log{"n:began", "n:ended"}));
}

TEST_F(TouchDispatchTest, CleanupRemovesTheNodesListeners) {
    Ref<Node> node = addNode(scene_.get(), 0);
    auto listener = listen(node.get(), "n", true, false);
    // The default removal cleans up, which unregisters the listener even though the test still
    // holds a reference to it.
    node->removeFromParent();
    EXPECT_FALSE(listener->isRegistered());
    // Joining the scene again does not bring the listener back, so the tap below finds nobody.
    scene_->addChild(node);
    runner_.tap({1, 1});
    EXPECT_TRUE(log_.empty());
}

TEST_F(TouchDispatchTest, AListenerRemovedDuringDispatchIsNotCalledAgain) {
    Ref<Node> bottom = addNode(scene_.get(), 0);
    Ref<Node> top = addNode(scene_.get(), 1);
    auto bottomListener = listen(bottom.get(), "bottom", true, false);
    auto topListener = EventListenerTouchOneByOne::create();
    topListener->onTouchBegan = [&](Touch*) {
        log_.push_back("top:began");
        // The lower listener is still waiting for its turn in this very dispatch, so the removal
        // has to be noticed before the dispatcher gets to it.
        dispatcher().removeEventListener(bottomListener.get());
        dispatcher().removeEventListener(topListener.get());
        // Claims the touch after removing itself; the claim must not bring moved or ended to a
        // listener that is gone.
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(topListener, top.get());
    touchThrough();
    EXPECT_EQ(log_, (Log{"top:began"}));
}

TEST_F(TouchDispatchTest, RemovingEveryListenerAndTheNodesFromACallbackIsSafe) {
    Ref<Node> bottom = addNode(scene_.get(), 0);
    Ref<Node> top = addNode(scene_.get(), 1);
    listen(bottom.get(), "bottom", true, false);
    auto topListener = EventListenerTouchOneByOne::create();
    // Pulls everything away from under the running dispatch: all registrations, the scene's
    // children and the test's own references to both nodes. The local topListener still holds the
    // listener whose callback is executing.
    topListener->onTouchBegan = [&](Touch*) {
        log_.push_back("top:began");
        dispatcher().removeAllEventListeners();
        scene_->removeAllChildren();
        top.reset();
        bottom.reset();
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(topListener, top.get());
    touchThrough();
    EXPECT_EQ(log_, (Log{"top:began"}));
}

TEST_F(TouchDispatchTest, AListenerAddedDuringDispatchWaitsForTheNextTouch) {
    Ref<Node> node = addNode(scene_.get(), 0);
    auto first = EventListenerTouchOneByOne::create();
    first->onTouchBegan = [&](Touch*) {
        log_.push_back("first:began");
        // True for the first began alone, when the log has one entry, so the second listener is
        // added once and not again by the second touch.
        if (log_.size() == 1)
            listen(node.get(), "second", false, false);
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(first, node.get());
    runner_.touchBegan(1, {0, 0});
    runner_.touchBegan(2, {0, 0});
    // The first touch logs one entry although the new listener is on the same node; the second
    // touch reaches both.
    EXPECT_EQ(log_, (Log{"first:began", "first:began", "second:began"}));
}

TEST_F(TouchDispatchTest, TouchCarriesItsLocations) {
    Ref<Node> node = addNode(scene_.get(), 0);
    std::vector<Touch> seen;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t) {
        // Stores a copy of the touch, so each entry keeps the values of its phase whatever happens
        // to the pointed-to touch later.
        seen.push_back(*t);
        return true;
    };
    listener->onTouchMoved = [&](Touch* t) { seen.push_back(*t); };
    listener->onTouchEnded = [&](Touch* t) { seen.push_back(*t); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    touchThrough();
    ASSERT_EQ(seen.size(), 3u);
    // Entries 0, 1 and 2 are began, moved and ended. The end at 30 has 20 as its previous place
    // and 10 as its start, and the move's delta is 20 - 10 = 10 on both axes.
    EXPECT_EQ(seen[2].id, 1);
    EXPECT_EQ(seen[2].location, Vec2(30, 30));
    EXPECT_EQ(seen[2].previousLocation, Vec2(20, 20));
    EXPECT_EQ(seen[2].startLocation, Vec2(10, 10));
    EXPECT_EQ(seen[1].getDelta(), Vec2(10, 10));
}

TEST_F(TouchDispatchTest, FixedPrioritiesSurroundTheSceneGraph) {
    Ref<Node> node = addNode(scene_.get(), 0);
    listen(node.get(), "graph", false, false);
    // The later one is registered first, so registration order cannot produce the expected log: -5
    // goes before the scene graph and 5 after it.
    for (auto [priority, name] : {std::pair{5, "after"}, std::pair{-5, "before"}}) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, n = std::string(name)](Touch*) {
            log_.push_back(n);
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    }
    runner_.touchBegan(1, {0, 0});
    EXPECT_EQ(log_, (Log{"before", "graph:began", "after"}));
}

}  // namespace
}  // namespace engine
