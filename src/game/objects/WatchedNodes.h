#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace com::kolta::deepfin {

// `watched` while it is a child of `parent`; null once it has left (even if something still holds it)
// or is gone.
template <typename T>
T* childOf(const engine::Node& parent, const engine::WeakRef<T>& watched) {
    T* node = watched.get();
    return node && node->getParent() == &parent ? node : nullptr;
}

// Short-lived nodes of one kind that the game puts on its stage and that leave it by themselves (a
// bubble at the surface, a torpedo at its shark, an explosion after its last frame). The stage owns
// them; the list only watches, so it never keeps one alive and one that has left simply drops out.
template <typename T>
class WatchedNodes {
public:
    WatchedNodes(engine::Node& stage, int z) : stage(stage), z(z) {}

    // Adds `node` to the stage at the list's z and watches it.
    void add(engine::Ref<T> node) {
        if (!node)
            return;
        std::erase_if(watched, [this](const engine::WeakRef<T>& w) { return !childOf(stage, w); });
        watched.emplace_back(node.get());
        stage.addChild(std::move(node), z);
    }

    // The watched nodes still on the stage, in the order they came.
    std::vector<T*> all() const {
        std::vector<T*> live;
        for (const auto& w : watched)
            if (T* node = childOf(stage, w))
                live.push_back(node);
        return live;
    }

    // True when `node` is one of all().
    bool holds(const engine::Node& node) const {
        return std::any_of(watched.begin(), watched.end(),
                           [this, &node](const engine::WeakRef<T>& w) { return childOf(stage, w) == &node; });
    }

private:
    engine::Node& stage;
    int z;
    std::vector<engine::WeakRef<T>> watched;
};

}  // namespace com::kolta::deepfin
