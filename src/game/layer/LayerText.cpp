/*
 * Makes the text labels and finds the place of the coin count; a label that can't be made comes
 * back as null, and the helpers here pass over it.
 */
#include "game/layer/LayerText.h"

namespace com::kolta::deepfin {

engine::Ref<engine::Label> makeLabel(const std::string& text, const std::string& font, float size,
                                     engine::Color3B color) {
    auto label = engine::Label::createWithTTF(text, font, size);
    if (label)
        label->setTextColor(engine::Color4B{color.r, color.g, color.b, 255});
    return label;
}

engine::Ref<engine::Label> makeCoinCountLabel(int coins) {
    auto label = makeLabel(std::to_string(coins), DISPLAY_FONT, COIN_COUNT_FONT_SIZE);
    if (label)
        label->enableOutline(COIN_COUNT_OUTLINE_COLOR, COIN_COUNT_OUTLINE_WIDTH);
    return label;
}

engine::Vec2 coinCountPosition(engine::Vec2 boxCentre, engine::Size boxSize) {
    // A box of 200 by 100 centred at (300, 500) gives (320, 493).
    return {boxCentre.x + boxSize.width * 0.1f, boxCentre.y - boxSize.height * 0.07f};
}

void setLabelText(engine::Node* node, const std::string& text) {
    // The cast yields null for a null node as well as for a node of another type.
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(text);
}

}  // namespace com::kolta::deepfin
