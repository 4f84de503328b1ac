/*
 * Finds nodes by walking down the scene tree, checks their visibility by walking up, and gives the
 * point at which to touch them.
 */
#include "autoplay/SceneLookup.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <filesystem>

namespace com::kolta::deepfin {

engine::Vec2 tapPoint(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

bool shownOnScreen(const engine::Node* node) {
    // A null node skips the loop and gives true, so Tour::press tests for null first.
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

engine::Node* findPicture(engine::Node* root, const std::string& picture) {
    // Each child is tested before its own descendants; `root` itself is not.
    for (const auto& child : root->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getPictureName() == picture)
            return sprite;
        if (auto* found = findPicture(child.get(), picture))
            return found;
    }
    return nullptr;
}

}  // namespace com::kolta::deepfin
