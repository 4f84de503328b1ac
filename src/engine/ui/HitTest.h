#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// True when the world point lies inside the node's content rectangle, tested in the node's own
// coordinates, so scaled, rotated and nested nodes are hit where they are drawn.
bool hitsContent(const Node& node, Vec2 worldPoint);

// True when the node and every ancestor are visible.
bool isShownOnScreen(const Node& node);

}  // namespace engine
