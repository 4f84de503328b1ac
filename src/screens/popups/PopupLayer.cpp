#include "screens/popups/PopupLayer.h"

#include "engine/platform/Director.h"

namespace com::kolta {

bool PopupLayer::init() {
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    if (!LayerColor::init(POPUP_COLOR, visible.width, visible.height))
        return false;

    touchListener = engine::EventListenerTouchOneByOne::create();
    // Through the virtual functions, so subclasses see the touches too.
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener,
                                                                                             this);
    return true;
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
