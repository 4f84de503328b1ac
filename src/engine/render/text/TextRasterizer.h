#pragma once

#include "engine/base/Color.h"
#include "engine/scene/RgbaImage.h"

#include <optional>
#include <string>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// How a piece of text looks. Sizes and offsets are in pixels (one pixel per design unit).
struct TextStyle {
    std::string fontFile;
    int fontSize = 20;
    Color4B color;
    int outlineWidth = 0;  // 0 = no outline
    Color4B outlineColor{0, 0, 0, 255};
    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    int shadowOffsetX = 0;
    int shadowOffsetY = 0;  // y up: a negative value puts the shadow below the text
    int boxWidth = 0;       // 0 = as wide as the text; otherwise lines wrap to fit
    int boxHeight = 0;      // 0 = as tall as the text
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;

    bool operator==(const TextStyle&) const = default;
};

// Renders UTF-8 text (lines split at '\n') with its outline under it and its shadow under both.
// nullopt when the font cannot be opened (one log line naming it). Empty text gives an image of the box
// size (0 × font height when there is no box), fully transparent.
std::optional<RgbaImage> rasterizeText(const std::string& text, const TextStyle& style);

}  // namespace engine
