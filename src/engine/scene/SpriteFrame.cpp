/*
 * Builds frames that keep their rectangle in texture pixels but store offset and original size
 * divided by the texture's scale.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"

#include <filesystem>

namespace engine {

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, Rect rect, bool rotated, Vec2 offset,
                                     Size originalSize) {
    return makeInitialized(new SpriteFrame, std::move(texture), rect, rotated, offset, originalSize);
}

Ref<SpriteFrame> SpriteFrame::createWithTexture(Ref<Texture> texture) {
    if (!texture)
        return nullptr;
    // Size and path are read before the move below gives the texture away.
    const Size size = texture->getContentSize();
    const std::string name = std::filesystem::path(texture->getPath()).filename().string();
    Ref<SpriteFrame> frame = create(std::move(texture), Rect({0, 0}, size));
    if (frame)
        frame->setName(name);
    return frame;
}

bool SpriteFrame::init(Ref<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) {
        logError("SpriteFrame: no texture");
        return false;
    }
    // Read first, since the next line empties `texture`.
    const float scale = texture->getScale();
    texture_ = std::move(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = Vec2(offset.x / scale, offset.y / scale);
    // Without a positive original size the rectangle's size stands in: a 100 x 60 rectangle at
    // scale 2 then reads back as 50 x 30.
    const Size pixels = originalSize.width > 0 && originalSize.height > 0 ? originalSize : rect.size;
    originalSize_ = Size(pixels.width / scale, pixels.height / scale);
    return true;
}

}  // namespace engine
