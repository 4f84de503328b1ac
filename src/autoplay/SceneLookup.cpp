/*
 * Turns a node into the point to tap and decides from the node's chain of parents whether it is
 * visible.
 */
#include "autoplay/SceneLookup.h"

namespace com::kolta::deepfin {

engine::Vec2 tapPoint(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Null counts as shown, because the loop never runs, so test a doubtful pointer first.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

}  // namespace com::kolta::deepfin
