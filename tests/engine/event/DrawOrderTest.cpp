#include "engine/event/DrawOrder.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace engine {
namespace {

// Random trees with negative, equal and positive z and some invisible nodes: the keys of the drawn
// nodes sort exactly like the tree's own drawing walk, and only the drawn nodes have a key.
TEST(DrawOrderTest, KeysSortLikeTheDrawingWalk) {
    std::mt19937 random(7);
    for (int tree = 0; tree < 20; ++tree) {
        SCOPED_TRACE("tree " + std::to_string(tree));
        Ref<Node> root = Node::create();
        std::vector<Ref<Node>> nodes{root};
        for (int i = 0; i < 60; ++i) {
            Ref<Node> node = Node::create();
            nodes[random() % nodes.size()]->addChild(node, static_cast<int>(random() % 5) - 2);
            node->setVisible(random() % 8 != 0);
            nodes.push_back(node);
        }
        nodes[random() % nodes.size()]->setLocalZOrder(3);  // a re-sort after the tree was built

        std::vector<Node*> walk;
        root->forEachVisibleInDrawOrder([&](Node* node) { walk.push_back(node); });
        std::vector<std::vector<int>> keys;
        for (Node* node : walk) {
            keys.push_back(drawOrderKey(*node, root.get()));
            EXPECT_FALSE(keys.back().empty());
        }
        for (size_t i = 1; i < keys.size(); ++i)
            EXPECT_LT(keys[i - 1], keys[i]) << "walk position " << i;
        size_t drawn = 0;
        for (const Ref<Node>& node : nodes)
            drawn += !drawOrderKey(*node, root.get()).empty();
        EXPECT_EQ(drawn, walk.size());
    }
}

TEST(DrawOrderTest, NodesOutsideTheRootOrUnderAnInvisibleRootHaveNoKey) {
    Ref<Node> root = Node::create();
    Ref<Node> child = Node::create();
    root->addChild(child);
    Ref<Node> loose = Node::create();
    EXPECT_TRUE(drawOrderKey(*loose, root.get()).empty());
    EXPECT_TRUE(drawOrderKey(*child, nullptr).empty());
    EXPECT_TRUE(drawOrderKey(*root, child.get()).empty());
    root->setVisible(false);
    EXPECT_TRUE(drawOrderKey(*child, root.get()).empty());
    EXPECT_TRUE(drawOrderKey(*root, root.get()).empty());
}

}  // namespace
}  // namespace engine
