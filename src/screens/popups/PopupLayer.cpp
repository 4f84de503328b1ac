#include "screens/popups/PopupLayer.h"

#include "engine/platform/Director.h"

namespace com::kolta {

bool PopupLayer::init() {
    // White and opaque as a node: colour and opacity cascade to the children, and the popup's content
    // must keep its own look. draw() applies POPUP_COLOR to the dim alone. The dim covers the visible
    // area through every resize.
    if (!LayerColor::init({255, 255, 255, 255}))
        return false;

    touchListener = engine::EventListenerTouchOneByOne::create();
    // Through the virtual functions, so subclasses see the touches too.
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener,
                                                                                             this);
    return true;
}

void PopupLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& world,
                      const engine::DrawState& state) {
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    const engine::Color3B colour{times(state.color.r, POPUP_COLOR.r), times(state.color.g, POPUP_COLOR.g),
                                 times(state.color.b, POPUP_COLOR.b)};
    LayerColor::draw(renderer, world, {times(state.opacity, POPUP_COLOR.a), colour});
}

void PopupLayer::setEnableTouch(bool enable) {
    touchListener->setSwallowTouches(enable);
}

bool PopupLayer::isTouchEnabled() const {
    return touchListener->isSwallowTouches();
}

bool PopupLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void PopupLayer::onTouchEnded(engine::Touch*) {}

}  // namespace com::kolta
