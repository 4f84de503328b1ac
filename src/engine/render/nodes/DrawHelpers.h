#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

// Small pieces shared by the drawable nodes.

// `color` with the node's displayed colour and opacity multiplied in.
Color4B modulate(Color4B color, const DrawState& state);
Color4B modulate(Color3B color, uint8_t alpha, const DrawState& state);

// Draws `rect` (node space) of `texture` with the given normalised texture corners (u0, v0 at the
// rectangle's top-left), mirrored by the flips, tinted by `state`.
void drawTexturedRect(Renderer& renderer, const Texture* texture, const AffineTransform& world,
                      const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight, bool flipX, bool flipY,
                      const DrawState& state);

}  // namespace engine
