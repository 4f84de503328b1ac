/*
 * Checks that WatchedNodes puts nodes on a stage at a fixed z order and then reports the ones
 * whose parent is still that stage. The nodes belong to the stage, not to the list, so weak
 * references are used to see when a node dies.
 */
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"
#include "game/objects/WatchedNodes.h"

#include <gtest/gtest.h>
#include <vector>

namespace com::kolta::deepfin {
namespace {

TEST(WatchedNodesTest, AddsAtItsZAndReadsTheNodesStillOnTheStageInOrder) {
    auto stage = engine::Node::create();
    WatchedNodes<engine::Node> nodes(*stage, 7);
    std::vector<engine::Node*> added;
    for (int i = 0; i < 4; ++i) {
        auto node = engine::Node::create();
        // The raw pointer stays valid after the local reference ends because the stage holds the
        // node.
        added.push_back(node.get());
        nodes.add(node);
        EXPECT_EQ(node->getParent(), stage.get());
        EXPECT_EQ(node->getLocalZOrder(), 7);
    }
    EXPECT_EQ(nodes.all(), added);

    // One leaves by itself, one is kept alive elsewhere after leaving, one moves to another parent.
    engine::WeakRef<engine::Node> gone(added[0]);
    added[0]->removeFromParent();
    EXPECT_EQ(gone.get(), nullptr);
    // This reference keeps the node alive after it leaves, so it must drop out of the list for its
    // lost parent and not for its destruction.
    engine::Ref<engine::Node> kept(added[1]);
    kept->removeFromParent();
    auto elsewhere = engine::Node::create();
    engine::Ref<engine::Node> moved(added[2]);
    moved->removeFromParent();
    elsewhere->addChild(moved);

    EXPECT_EQ(nodes.all(), std::vector<engine::Node*>{added[3]});
    EXPECT_FALSE(nodes.holds(*kept));
    EXPECT_FALSE(nodes.holds(*moved));
    EXPECT_TRUE(nodes.holds(*added[3]));
    EXPECT_FALSE(nodes.holds(*stage));
}

TEST(WatchedNodesTest, KeepsNoNodeAliveAndIgnoresNull) {
    auto stage = engine::Node::create();
    WatchedNodes<engine::Node> nodes(*stage, 0);
    nodes.add(nullptr);
    EXPECT_TRUE(nodes.all().empty());
    EXPECT_EQ(stage->getChildrenCount(), 0u);

    engine::WeakRef<engine::Node> watched;
    {
        // The block ends the local reference, which leaves the stage as the node's owner when the
        // children are removed.
        auto node = engine::Node::create();
        watched = engine::WeakRef<engine::Node>(node);
        nodes.add(node);
    }
    ASSERT_NE(watched.get(), nullptr);
    stage->removeAllChildren();
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_TRUE(nodes.all().empty());
}

}  // namespace
}  // namespace com::kolta::deepfin
