#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

class Texture;

// One corner of a triangle. `position` is in design units after the world transform (y up);
// `texCoord` is normalised (0..1) with (0, 0) at the top-left pixel of the texture; `color` multiplies
// the texture colour (straight, not premultiplied alpha).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// The values a node draws with: its opacity and colour already multiplied down the tree.
struct DrawState {
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
};

// Drawing backend. Nodes call it during Director::drawFrame with geometry in design units; the
// backend maps design units to its pixels. Nothing is retained past the call.
class Renderer {
public:
    virtual ~Renderer() = default;

    // `texture` null draws untextured (vertex colours only). `indices` index into `vertices`, three per
    // triangle.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    virtual void clear(Color4B color) = 0;
};

}  // namespace engine
