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

// The coin balance in its coin box ("img_boxcoin.png"), one look on every screen that shows it (menu,
// game, shop): the display font in gold with a dark outline, centred on coinCountPosition. The shop's
// scene document states the same look for its "lb_total_coins".
inline constexpr float COIN_COUNT_FONT_SIZE = 35;
inline constexpr engine::Color4B COIN_COUNT_OUTLINE_COLOR{12, 52, 96, 255};
inline constexpr int COIN_COUNT_OUTLINE_WIDTH = 2;
// Null when the display font is missing.
engine::Ref<engine::Label> makeCoinCountLabel(int coins);
// Where the count goes for a coin box of `boxSize` centred at `boxCentre`: the middle of the box's bar
// right of its coin.
engine::Vec2 coinCountPosition(engine::Vec2 boxCentre, engine::Size boxSize);

// Sets the text of `node` when it is a label; nothing otherwise (a label whose font was missing).
void setLabelText(engine::Node* node, const std::string& text);

}  // namespace com::kolta::deepfin
