#include "engine/event/DrawOrder.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

// A parent draws its children with z < 0, then itself, then the rest (children are kept sorted by z,
// then arrival). Slots number that sequence: the parent's own slot is its count of children with z < 0.
int ownSlot(const Node& parent) {
    const auto& children = parent.getChildren();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const Ref<Node>& c) { return c->getLocalZOrder() < 0; }));
}

int childSlot(const Node& parent, const Node& child) {
    const auto& children = parent.getChildren();
    const auto it =
        std::find_if(children.begin(), children.end(), [&](const Ref<Node>& c) { return c.get() == &child; });
    const int index = static_cast<int>(it - children.begin());
    return child.getLocalZOrder() < 0 ? index : index + 1;
}

}  // namespace

std::vector<int> drawOrderKey(const Node& node, const Node* root) {
    if (!root)
        return {};
    // Built leaf first, reversed at the end: the root's slot for the path comes first.
    std::vector<int> key{ownSlot(node)};
    const Node* at = &node;
    for (; at != root; at = at->getParent()) {
        if (!at->isVisible() || !at->getParent())
            return {};
        key.push_back(childSlot(*at->getParent(), *at));
    }
    if (!root->isVisible())
        return {};
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine
