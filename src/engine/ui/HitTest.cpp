/*
 * Two tests for touch handling: one maps a world point into a node's space, the other climbs the
 * parents until one is invisible.
 */
#include "engine/ui/HitTest.h"

#include "engine/scene/Node.h"

namespace engine {

bool hitsContent(const Node& node, Vec2 worldPoint) {
    const Vec2 local = node.convertToNodeSpace(worldPoint);
    const Size size = node.getContentSize();
    return Rect({0, 0}, size).contains(local);
}

bool isShownOnScreen(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible())
            return false;
    }
    return true;
}

}  // namespace engine
