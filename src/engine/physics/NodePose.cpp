#include "engine/physics/NodePose.h"

#include "engine/scene/Node.h"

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

void moveNodeToWorldPose(Node& node, const NodePose& pose, bool withRotation) {
    Node* parent = node.getParent();
    node.setPosition(parent ? parent->convertToNodeSpace(pose.position) : pose.position);
    if (withRotation)
        node.setRotation(pose.rotation - worldRotationOf(parent));
}

}  // namespace engine
