#pragma once

#include "engine/base/Color.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture in memory: `width` × `height` pixels, rows top to bottom, four bytes per pixel in the order
// R, G, B, A (straight alpha).
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    Color4B at(int x, int y) const {
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace engine
