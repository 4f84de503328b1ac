#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/nodes/Label.h"
#include "game/GameConstants.h"

#include <string>

namespace com::kolta::deepfin {

inline constexpr const char* DISPLAY_FONT = "fonts/GROBOLD.ttf";
inline constexpr const char* SANS_FONT = "fonts/UTM American Sans.ttf";

// A label in `font` at `size`, filled with `color`; null (the font's loader logs) when the font is
// missing, so callers add nothing and play on.
engine::Ref<engine::Label> makeLabel(const std::string& text, const std::string& font, float size,
                                     engine::Color3B color = COIN_REWARDED_TEXT_COLOR);

// Sets the text of `node` when it is a label; nothing otherwise (a label whose font was missing).
void setLabelText(engine::Node* node, const std::string& text);

}  // namespace com::kolta::deepfin
