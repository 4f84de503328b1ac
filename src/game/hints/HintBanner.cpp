#include "game/hints/HintBanner.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/scene/Sprite.h"
#include "game/layer/LayerText.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

// Near the tutorial's panel, a little further right so that a long score stays clear of it; the text's
// colour and its place in the panel (above the pointer) as the tutorial's.
constexpr float PLACE_X_SHARE = 0.715f;
constexpr float PLACE_Y_SHARE = 0.88f;
constexpr float TOP_MARGIN = 8.0f;
constexpr engine::Color3B TEXT_COLOR{12, 52, 96};
constexpr float TEXT_Y_SHARE = 0.58f;
constexpr float TEXT_SIZE = 26.0f;
// Room left and right of the text inside the panel.
constexpr float TEXT_PADDING = 18.0f;
constexpr engine::Size NO_PANEL_SIZE{380, 130};
// Beside a box to keep clear of: the gap to it and to the visible edge, and the smallest scale worth it.
constexpr float BESIDE_GAP = 12.0f;
// Kept free between the banner and the score left of it, and the pause button right of it.
constexpr float HUD_GAP = 12.0f;
constexpr float MIN_BESIDE_SCALE = 0.7f;
constexpr float FADE_IN_SECONDS = 0.25f;
constexpr float FADE_OUT_SECONDS = 0.3f;

}  // namespace

engine::Ref<HintBanner> HintBanner::create(Hint hint) {
    return engine::makeInitialized(new HintBanner, hint);
}

bool HintBanner::init(Hint hint) {
    if (!Node::init())
        return false;
    hint_ = hint;
    engine::Ref<engine::Sprite> picture = engine::Sprite::create(PANEL_PICTURE);
    if (picture) {
        panel = picture.get();
        addChild(picture);
    }
    const engine::Size panelSize = panel ? panel->getContentSize() : NO_PANEL_SIZE;
    if (auto label = makeLabel(hintText(hint), DISPLAY_FONT, TEXT_SIZE, TEXT_COLOR)) {
        label->setDimensions({panelSize.width - 2 * TEXT_PADDING, 0});
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
        text = label.get();
        addChild(label);
    }
    if (!panel && !text)
        return false;
    setContentSize(panelSize);
    setAnchorPoint({0.5f, 0.5f});
    if (panel)
        panel->setPosition({panelSize.width / 2, panelSize.height / 2});
    if (text)
        text->setPosition({panelSize.width / 2, panelSize.height * TEXT_Y_SHARE});
    setOpacity(0);
    runAction(engine::FadeIn::create(FADE_IN_SECONDS));
    layout();
    return true;
}

void HintBanner::onResize() {
    Node::onResize();
    layout();
}

void HintBanner::keepClear(const Clearance& clearance) {
    if (clearance == clear)
        return;
    clear = clearance;
    layout();
}

void HintBanner::seeThrough(bool symbolUnder, float dt) {
    const float goal = symbolUnder ? SEE_THROUGH_SHARE : 1.0f;
    const float stepBy = (1.0f - SEE_THROUGH_SHARE) * dt / SEE_THROUGH_SECONDS;
    wholeness = wholeness < goal ? std::min(goal, wholeness + stepBy) : std::max(goal, wholeness - stepBy);
    const auto opacity = static_cast<uint8_t>(255.0f * wholeness + 0.5f);
    for (engine::Node* part : {panel, text})
        if (part)
            part->setOpacity(opacity);
}

void HintBanner::layout() {
    const engine::Size v = engine::visibleSize();
    const engine::Vec2 o = engine::visibleOrigin();
    const engine::Size size = getContentSize();
    // Between the score and the pause button: right of its place when the score reaches it, smaller
    // when even that leaves too little room; the top edge stays where it was.
    const float left = clear.hudLeft + HUD_GAP;
    const float right = clear.hudRight - HUD_GAP;
    float scale = 1.0f;
    float x = std::max(o.x + v.width * PLACE_X_SHARE, left + size.width / 2);
    if (x + size.width / 2 > right) {
        scale = std::max(0.0f, std::min(1.0f, (right - left) / size.width));
        x = left + size.width * scale / 2;
    }
    const float y = std::min(o.y + v.height * PLACE_Y_SHARE, o.y + v.height - TOP_MARGIN - size.height / 2) +
                    size.height * (1 - scale) / 2;
    const engine::Vec2 usual(x, y);
    engine::Vec2 world = usual;
    if (clear.box) {
        const engine::Rect& avoid = *clear.box;
        const engine::Rect usualBox(usual.x - size.width * scale / 2, usual.y - size.height * scale / 2,
                                    size.width * scale, size.height * scale);
        const float room = o.x + v.width - BESIDE_GAP - (avoid.maxX() + BESIDE_GAP);
        if (usualBox.intersects(avoid) && room >= size.width * MIN_BESIDE_SCALE) {
            scale = std::min(1.0f, room / size.width);
            world = {avoid.maxX() + BESIDE_GAP + size.width * scale / 2, avoid.midY()};
        }
    }
    setScale(scale);
    const engine::Node* parent = getParent();
    setPosition(parent ? parent->convertToNodeSpace(world) : world);
}

void HintBanner::leave() {
    stopAllActions();
    runAction(
        engine::Sequence::create({engine::FadeOut::create(FADE_OUT_SECONDS), engine::RemoveSelf::create()}));
}

engine::Rect HintBanner::panelBox() const {
    const engine::Rect box = getBoundingBox();
    const engine::Node* parent = getParent();
    if (!parent)
        return box;
    const engine::Vec2 origin = parent->convertToWorldSpace(box.origin);
    return {origin, box.size};
}

}  // namespace com::kolta::deepfin
