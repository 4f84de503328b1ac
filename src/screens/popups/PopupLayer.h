#pragma once

#include "engine/base/Color.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/nodes/LayerColor.h"

namespace com::kolta {

// The translucent black of every popup.
inline constexpr engine::Color4B POPUP_COLOR{0, 0, 0, 150};

// Base of the game's modal popups: a full-screen layer of POPUP_COLOR whose touch listener (at the
// popup's scene-graph priority, so it hears before what is drawn below) claims every touch that begins
// while the popup is running and visible. Claimed touches still reach the listeners underneath until
// setEnableTouch(true) makes the listener swallow them.
//
// The dim's colour and alpha apply to the dim alone: as a node the layer stays white and opaque, so the
// panels and buttons on it are neither tinted nor faded along with it.
class PopupLayer : public engine::LayerColor {
public:
    bool init() override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& world,
              const engine::DrawState& state) override;

    // Whether claimed touches are kept from the listeners below. Popups turn it on when they open and
    // off just before they are removed.
    void setEnableTouch(bool enable);
    bool isTouchEnabled() const;

protected:
    // Claims the touch; subclasses may refine.
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);

private:
    // Registered with the event dispatcher, which drops it when the popup is cleaned up.
    engine::Ref<engine::EventListenerTouchOneByOne> touchListener;
};

}  // namespace com::kolta
