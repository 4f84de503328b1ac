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

}  // namespace

NodePose worldPoseOf(const Node& node) {
    const Node* parent = node.getParent();
    const Vec2 position = parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
    return {position, worldRotationOf(&node)};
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
    node.setPosition(parent ? parent->convertToNodeSpace(pose.position) : pose.position);
    if (withRotation)
        node.setRotation(pose.rotation - worldRotationOf(parent));
}

}  // namespace engine
