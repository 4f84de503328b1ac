/*
 * Holds colours as bytes or as floats and combines them. Tints multiply channel by channel through
 * multiplyChannel, and toBytes leads from the float form to the byte form.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

// a × b / 255 rounded to the nearest value: how opacities and colours combine down the tree and with
// tints.
constexpr uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    // The product is computed in int, at most 65025 + 127, so it cannot overflow. Adding 127 first
    // does the rounding: 3 × 43 = 129 gives 256 / 255 = 1. A factor of 255 returns the other one
    // unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}
constexpr Color3B multiplyColor(Color3B a, Color3B b) {
    return {multiplyChannel(a.r, b.r), multiplyChannel(a.g, b.g), multiplyChannel(a.b, b.b)};
}

// Components in 0..1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;

    static constexpr Color4F orange() { return {1.0f, 0.5f, 0.0f, 1.0f}; }
    constexpr Color4B toBytes() const {
        // Clamps before the cast, because converting a float that does not fit uint8_t is
        // undefined. 0.5 becomes 127.5 + 0.5 = 128.
        auto q = [](float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
        return {q(r), q(g), q(b), q(a)};
    }
};

}  // namespace engine
