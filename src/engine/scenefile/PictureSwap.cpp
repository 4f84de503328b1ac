/*
 * Changes what a sprite shows by trying the name as a sprite frame first and as an image file
 * second, and calls the sprite's setter only when the result differs from what it already has.
 */
#include "engine/scenefile/PictureSwap.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

void setNodePicture(Node& node, const std::string& picture) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite)
        return;
    if (Ref<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrameByName(picture)) {
        if (frame.get() != sprite->getSpriteFrame())
            sprite->setSpriteFrame(frame);
        return;
    }
    Ref<Texture> texture = TextureCache::instance().addImage(picture);
    if (texture && texture.get() != sprite->getTexture())
        sprite->setTexture(texture);
}

}  // namespace engine
