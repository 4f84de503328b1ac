/*
 * Checks the geometry of nodes: bounding boxes in the parent's space, conversion between local and
 * world space, and property access. Tables of poses are applied to new nodes and the results
 * compared within a small tolerance, because rotation brings in float error. The y axis points up
 * and positive rotation is clockwise, so 90 degrees turns (x, y) into (y, -x).
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Fields from scaleX on have defaults, so a case can leave them off. The anchor is a fraction of
// the size, so with an empty size it has no effect.
struct Pose {
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
};

void apply(Node& node, const Pose& pose) {
    node.setPosition(pose.position);
    node.setAnchorPoint(pose.anchor);
    node.setContentSize(pose.size);
    node.setScaleX(pose.scaleX);
    node.setScaleY(pose.scaleY);
    node.setRotation(pose.rotation);
}

struct BoxCase {
    std::string name;
    Pose pose;
    Rect box;
};

TEST(NodeGeometryTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    // In the scaled case 100 x 50 becomes 200 x 25 around (100, 100), so the box starts at (100 -
    // 100, 100 - 12.5). At 45 degrees a 10 x 10 square spans its diagonal, 10 x 1.4142 = 14.142,
    // half of it on either side of the anchor.
    const std::vector<BoxCase> cases = {
        {"plain", {{10, 20}, {0, 0}, {100, 50}}, {10, 20, 100, 50}},
        {"centred anchor", {{100, 100}, {0.5f, 0.5f}, {100, 50}}, {50, 75, 100, 50}},
        {"top-right anchor", {{0, 0}, {1, 1}, {40, 20}}, {-40, -20, 40, 20}},
        {"scaled around anchor", {{100, 100}, {0.5f, 0.5f}, {100, 50}, 2, 0.5f}, {0, 87.5f, 200, 25}},
        {"negative scale mirrors", {{0, 0}, {0, 0}, {10, 10}, -1, 1}, {-10, 0, 10, 10}},
        {"rotated 90 about centre", {{0, 0}, {0.5f, 0.5f}, {100, 50}, 1, 1, 90}, {-25, -50, 50, 100}},
        {"rotated 90 about corner (clockwise)", {{0, 0}, {0, 0}, {100, 50}, 1, 1, 90}, {0, -100, 50, 100}},
        {"rotated 45", {{0, 0}, {0.5f, 0.5f}, {10, 10}, 1, 1, 45}, {-7.0711f, -7.0711f, 14.1421f, 14.1421f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> node = Node::create();
        apply(*node, c.pose);
        const Rect box = node->getBoundingBox();
        expectNear(box.origin, c.box.origin);
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3);
    }
}

struct SpaceCase {
    std::string name;
    Pose parent;
    Pose child;
    Vec2 local;
    Vec2 world;
};

TEST(NodeGeometryTest, NodeToWorldAndBack) {
    // In the last case the child's (5, 0) is (35, 20) in the parent, 15 to the right of the
    // parent's anchor point at (20, 20). Scaling by 2 gives 30, the half turn makes it -30, and
    // 200 - 30 = 170.
    const std::vector<SpaceCase> cases = {
        {"translations add", {{100, 50}, {0, 0}, {10, 10}}, {{5, 5}, {0, 0}, {4, 4}}, {1, 2}, {106, 57}},
        {"anchor shifts the local origin",
         {{0, 0}, {0, 0}, {}},
         {{50, 50}, {0.5f, 0.5f}, {20, 10}},
         {0, 0},
         {40, 45}},
        {"parent scale", {{10, 0}, {0, 0}, {}, 2, 3}, {{1, 1}, {0, 0}, {}}, {1, 1}, {14, 6}},
        {"parent rotated clockwise", {{0, 0}, {0, 0}, {}, 1, 1, 90}, {{10, 0}, {0, 0}, {}}, {0, 0}, {0, -10}},
        {"everything",
         {{200, 100}, {0.5f, 0.5f}, {40, 40}, 2, 2, 180},
         {{30, 20}, {0, 0}, {}},
         {5, 0},
         {170, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Node> parent = Node::create();
        Ref<Node> child = Node::create();
        apply(*parent, c.parent);
        apply(*child, c.child);
        parent->addChild(child);
        // The convert functions and the transforms must agree with each other in both directions.
        expectNear(child->convertToWorldSpace(c.local), c.world);
        expectNear(child->convertToNodeSpace(c.world), c.local);
        expectNear(child->nodeToWorldTransform().apply(c.local), c.world);
        expectNear(child->worldToNodeTransform().apply(c.world), c.local);
    }
}

TEST(NodeGeometryTest, AccessorsRoundTrip) {
    Ref<Node> node = Node::create();
    node->setPosition(3, 4);
    node->setPositionX(7);
    node->setPositionY(8);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    node->setScale(2);
    EXPECT_EQ(node->getScale(), 2);
    EXPECT_EQ(node->getScaleY(), 2);
    node->setFlippedX(true);
    node->setFlippedY(true);
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_TRUE(node->isFlippedY());
    // Flips change what a node draws, not where its children are.
    EXPECT_EQ(node->getBoundingBox().origin, Vec2(7, 8));
}

}  // namespace
}  // namespace engine
