/*
 * Maps a stored texture region into the space of the whole original picture. placeFrame derives
 * the quad and its texture coordinates together, and corners() and uvAt() depend on their shared
 * corner order.
 */
#include "engine/scene/FramePlacement.h"

namespace engine {

std::array<Vec2, 4> FramePlacement::corners() const {
    return {Vec2{quad.minX(), quad.minY()}, Vec2{quad.maxX(), quad.minY()}, Vec2{quad.maxX(), quad.maxY()},
            Vec2{quad.minX(), quad.maxY()}};
}

Vec2 FramePlacement::uvAt(Vec2 point) const {
    const float s = (point.x - quad.minX()) / quad.size.width;
    const float t = (point.y - quad.minY()) / quad.size.height;
    // Index 1 lies along the quad's width from corner 0 and index 3 along its height, so this
    // works for rotated frames too. The quad must have a non-zero size.
    return uv[0] + (uv[1] - uv[0]) * s + (uv[3] - uv[0]) * t;
}

FramePlacement placeFrame(const SpriteFrame& frame) {
    const Texture& texture = *frame.getTexture();
    const Rect rect = frame.getRect();
    const Size original = frame.getOriginalSize();
    const float texW = static_cast<float>(texture.getWidth());
    const float texH = static_cast<float>(texture.getHeight());

    FramePlacement placement;
    const Size shown(rect.size.width / frame.getScale(), rect.size.height / frame.getScale());
    // For an original width of 100, a shown width of 60 and an offset of 5, the left edge is 20 +
    // 5 = 25.
    placement.quad = Rect(Vec2((original.width - shown.width) * 0.5f + frame.getOffset().x,
                               (original.height - shown.height) * 0.5f + frame.getOffset().y),
                          shown);
    const float u0 = rect.origin.x / texW;
    const float v0 = rect.origin.y / texH;
    if (frame.isRotated()) {
        // The rect keeps the upright size, so a rotated 30 by 10 frame covers 10 by 30 texels.
        const float u1 = (rect.origin.x + rect.size.height) / texW;
        const float v1 = (rect.origin.y + rect.size.width) / texH;
        placement.uv = {Vec2{u0, v0}, Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}};
    } else {
        const float u1 = (rect.origin.x + rect.size.width) / texW;
        const float v1 = (rect.origin.y + rect.size.height) / texH;
        placement.uv = {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}, Vec2{u0, v0}};
    }
    return placement;
}

}  // namespace engine
