/*
 * Translates between a node's local placement and its world pose by walking up the parents.
 * Reading and moving both go through the content centre, so they agree whatever the anchor point.
 */
#include "engine/physics/NodePose.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

float worldRotationOf(const Node* node) {
    float rotation = 0;
    for (; node; node = node->getParent())
        rotation += node->getRotation();
    return rotation;
}

// The content centre in the parent's coordinates.
Vec2 centreInParent(const Node& node) {
    const Size size = node.getContentSize();
    return node.nodeToParentTransform().apply(Vec2(size.width * 0.5f, size.height * 0.5f));
}

}  // namespace

NodePose worldPoseOf(const Node& node) {
    const Node* parent = node.getParent();
    const Vec2 centre = centreInParent(node);
    return {parent ? parent->convertToWorldSpace(centre) : centre, worldRotationOf(&node)};
}

Vec2 worldScaleOf(const Node& node) {
    Vec2 scale(1, 1);
    for (const Node* n = &node; n; n = n->getParent()) {
        scale.x *= std::abs(n->getScaleX());
        scale.y *= std::abs(n->getScaleY());
    }
    return scale;
}

void moveNodeToWorldPose(Node& node, const NodePose& pose, bool withRotation) {
    Node* parent = node.getParent();
    // Local rotation is what the ancestors leave over: for a pose of 90 under parents that sum to
    // 30, the node gets 60.
    if (withRotation)
        node.setRotation(pose.rotation - worldRotationOf(parent));
    // Measured after the rotation is set, because turning the node about its anchor moves the
    // centre.
    const Vec2 anchorToCentre = centreInParent(node) - node.getPosition();
    const Vec2 target = parent ? parent->convertToNodeSpace(pose.position) : pose.position;
    node.setPosition(target - anchorToCentre);
}

}  // namespace engine
