/*
 * Turns a sprite frame into one textured quad. The factories that take a file, texture, frame or
 * name all lead to initWithSpriteFrame(), which sets the anchor and then hands the frame to
 * setSpriteFrame(), so the content size follows the frame. draw() works the quad out from the held
 * frame on each call. A factory whose init step fails gives null, not a half-made sprite.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/FramePlacement.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <array>
#include <utility>

namespace engine {

Ref<Sprite> Sprite::create() {
    return makeInitialized(new Sprite);
}

Ref<Sprite> Sprite::create(const std::string& file) {
    Ref<Sprite> sprite(new Sprite);
    return sprite->initWithFile(file) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    // A null texture gives a null frame, which initWithSpriteFrame() logs and refuses, so the
    // result is null.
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
    Ref<SpriteFrame> frame = SpriteFrameCache::instance().pictureFrame(file);
    // The null test comes first so that a missing picture does not also log the "no sprite frame"
    // message.
    return frame && initWithSpriteFrame(std::move(frame));
}

bool Sprite::initWithSpriteFrame(Ref<SpriteFrame> frame) {
    if (!frame) {
        logError("Sprite: no sprite frame");
        return false;
    }
    // Not the virtual init(): a subclass's init() may be the caller.
    if (!Sprite::init())
        return false;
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

void Sprite::setTexture(Ref<Texture> texture) {
    setSpriteFrame(SpriteFrame::createWithTexture(std::move(texture)));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!frame_)
        return;
    const FramePlacement placement = placeFrame(*frame_);
    const std::array<Vec2, 4> corners = placement.corners();
    std::array<Vec2, 4> uv = placement.uv;
    // Flips trade texture coordinates and leave the corners where they are. With both set, uv a,
    // b, c, d becomes b, a, d, c and then c, d, a, b: each corner shows what the opposite one had.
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
    for (int i = 0; i < 4; ++i)
        vertices[i] = {world.apply(corners[i]), color, uv[i]};
    // Two triangles that share the diagonal from corner 0 to corner 2, which needs the corners in
    // order around the quad.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(frame_->getTexture(), vertices, 4, indices, 6);
}

}  // namespace engine
