#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/SpriteFrame.h"

#include <array>

namespace engine {

// Where a sprite frame's stored pixels sit in the space of a node that shows the whole original
// picture (origin at its bottom-left, y up), and the texture coordinates they take there.
struct FramePlacement {
    // The stored part: centred in the original picture, shifted by the frame's offset.
    Rect quad;
    // Texture coordinates (0..1, v down) of the quad's corners: bottom-left, bottom-right, top-right,
    // top-left. A rotated frame is stored turned clockwise: the picture's top edge runs down the stored
    // region's right edge.
    std::array<Vec2, 4> uv;

    // The quad's corners in the order of `uv`.
    std::array<Vec2, 4> corners() const;
    // Texture coordinates at a node-space point; the map is affine across the quad.
    Vec2 uvAt(Vec2 point) const;
};

// The frame's texture must be set (SpriteFrame::init refuses a frame without one).
FramePlacement placeFrame(const SpriteFrame& frame);

}  // namespace engine
