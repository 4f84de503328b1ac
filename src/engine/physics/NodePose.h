#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Where a node stands in world coordinates: the centre of its content box (so a body covers the
// node's picture whatever its anchor point) and the sum of its own and its ancestors' rotations
// (degrees, clockwise). Scale and flips are not part of a pose.
struct NodePose {
    Vec2 position;
    float rotation = 0;

    bool operator==(const NodePose&) const = default;
};

NodePose worldPoseOf(const Node& node);
// The product of the node's and its ancestors' scales, as magnitudes (x and y).
Vec2 worldScaleOf(const Node& node);
// Moves the node so that its world pose becomes `pose`; the rotation only when `withRotation`.
void moveNodeToWorldPose(Node& node, const NodePose& pose, bool withRotation);

}  // namespace engine
