#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {

Ref<Sprite> Sprite::create() { return makeInitialized(new Sprite); }

Ref<Sprite> Sprite::create(const std::string& file) {
    Ref<Sprite> sprite(new Sprite);
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    return createWithSpriteFrame(SpriteFrame::createWithTexture(std::move(texture)));
}

Ref<Sprite> Sprite::createWithSpriteFrame(Ref<SpriteFrame> frame) {
    Ref<Sprite> sprite(new Sprite);
    return sprite->initWithSpriteFrame(std::move(frame)) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    Ref<Sprite> sprite(new Sprite);
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return Node::init();
}

bool Sprite::initWithFile(const std::string& file) {
    Ref<Texture> texture = TextureCache::instance().addImage(file);
    return texture && initWithSpriteFrame(SpriteFrame::createWithTexture(texture));
}

bool Sprite::initWithSpriteFrame(Ref<SpriteFrame> frame) {
    if (!frame) {
        logError("Sprite: no sprite frame");
        return false;
    }
    // Not the virtual init(): a subclass's init() may be the caller.
    if (!Sprite::init()) return false;
    setSpriteFrame(std::move(frame));
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    Ref<SpriteFrame> frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        logError("Sprite: sprite frame not found: " + name);
        return false;
    }
    return initWithSpriteFrame(std::move(frame));
}

void Sprite::setSpriteFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->getOriginalSize() : Size{});
}

void Sprite::setTexture(Ref<Texture> texture) { setSpriteFrame(SpriteFrame::createWithTexture(std::move(texture))); }

void Sprite::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!frame_) return;
    const Texture& texture = *frame_->getTexture();
    const Rect rect = frame_->getRect();
    const Size original = frame_->getOriginalSize();
    const float texW = static_cast<float>(texture.getWidth());
    const float texH = static_cast<float>(texture.getHeight());

    // The stored part sits centred in the original picture, shifted by the frame's offset.
    const float left = (original.width - rect.size.width) * 0.5f + frame_->getOffset().x;
    const float bottom = (original.height - rect.size.height) * 0.5f + frame_->getOffset().y;
    const Vec2 corners[4] = {{left, bottom},
                             {left + rect.size.width, bottom},
                             {left + rect.size.width, bottom + rect.size.height},
                             {left, bottom + rect.size.height}};

    // Texture coordinates of the corners bottom-left, bottom-right, top-right, top-left. A rotated frame
    // is stored turned clockwise: the picture's top edge runs down the stored region's right edge.
    const float u0 = rect.origin.x / texW;
    const float v0 = rect.origin.y / texH;
    Vec2 uv[4];
    if (frame_->isRotated()) {
        const float u1 = (rect.origin.x + rect.size.height) / texW;
        const float v1 = (rect.origin.y + rect.size.width) / texH;
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v1};
        uv[3] = {u1, v0};
    } else {
        const float u1 = (rect.origin.x + rect.size.width) / texW;
        const float v1 = (rect.origin.y + rect.size.height) / texH;
        uv[0] = {u0, v1};
        uv[1] = {u1, v1};
        uv[2] = {u1, v0};
        uv[3] = {u0, v0};
    }
    if (isFlippedX()) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (isFlippedY()) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }

    const Color4B color{state.color.r, state.color.g, state.color.b, state.opacity};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {world.apply(corners[i]), color, uv[i]};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(&texture, vertices, 4, indices, 6);
}

}  // namespace engine
