#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

#include <string>

namespace engine {

// A picture inside a texture.
// `rect`: texture pixels, origin at the top-left, size as the picture appears (unrotated). A rotated
// frame is stored turned 90 degrees clockwise, so it covers rect.size.height x rect.size.width pixels.
// `originalSize`: the untrimmed picture's size; `offset`: from the centre of the original picture to
// the centre of the stored part (y up). Both are given in texture pixels and read back in design units:
// divided by the texture's scale, so a double-density picture shows at the size of its plain copy.
class SpriteFrame : public RefCounted {
public:
    static Ref<SpriteFrame> create(Ref<Texture> texture, Rect rect, bool rotated = false, Vec2 offset = {},
                                   Size originalSize = {});
    // The whole texture.
    static Ref<SpriteFrame> createWithTexture(Ref<Texture> texture);
    bool init(Ref<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return texture_.get(); }
    Rect getRect() const { return rect_; }
    // Texture pixels per design unit.
    float getScale() const { return texture_->getScale(); }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    // The picture's name: its frame name in a sprite sheet, or the file name of a whole-texture frame;
    // empty for pixel buffers. It names the picture whichever texture holds it.
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
