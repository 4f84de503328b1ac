/*
 * Computes tinted colours and builds textured quads for nodes. Both modulate() forms end in the
 * same multiplication by the node's state, and drawTexturedRect() uses it to give all four corners
 * one colour.
 */
#include "engine/render/nodes/DrawHelpers.h"

namespace engine {

Color4B modulate(Color4B color, const DrawState& state) {
    const Color3B tinted = multiplyColor({color.r, color.g, color.b}, state.color);
    return {tinted.r, tinted.g, tinted.b, multiplyChannel(color.a, state.opacity)};
}

Color4B modulate(Color3B color, uint8_t alpha, const DrawState& state) {
    return modulate(Color4B{color.r, color.g, color.b, alpha}, state);
}

void drawTexturedRect(Renderer& renderer, const Texture* texture, const AffineTransform& world,
                      const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, bool flipX, bool flipY,
                      const DrawState& state) {
    float u0 = uvTopLeft.x, u1 = uvBottomRight.x, v0 = uvTopLeft.y, v1 = uvBottomRight.y;
    // Flipping swaps texture coordinates and leaves the corner positions alone, so the rectangle
    // stays in place and the triangles keep their winding.
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(v0, v1);
    const Color4B color = modulate(Color4B{}, state);
    const Vertex vertices[4] = {
        {world.apply({rect.minX(), rect.maxY()}), color, {u0, v0}},
        {world.apply({rect.maxX(), rect.maxY()}), color, {u1, v0}},
        {world.apply({rect.maxX(), rect.minY()}), color, {u1, v1}},
        {world.apply({rect.minX(), rect.minY()}), color, {u0, v1}},
    };
    // Corners run top-left, top-right, bottom-right, bottom-left; the two triangles share the
    // diagonal from 0 to 2.
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, vertices, 4, INDICES, 6);
}

}  // namespace engine
