/*
 * Builds labels and changes their text, passing a missing font on as null instead of failing.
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

void setLabelText(engine::Node* node, const std::string& text) {
    // dynamic_cast also yields null for a null node, so callers can pass on a child they never
    // got.
    if (auto* label = dynamic_cast<engine::Label*>(node))
        label->setString(text);
}

}  // namespace com::kolta::deepfin
