#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/ui/MenuItem.h"
#include "screens/popups/PopupLayer.h"

#include <cstdint>

namespace com::kolta::deepfin {

class GameLayer;

// The continue offer, opened when a shark reaches the diver. The game layer creates it, places it at
// the origin, hides it, calls setGameScene, adds it (z 24), shows it and calls showCircle().
// With at least GameLayer::CONTINUE_PRICE coins it offers the scuba rescue for 3 s (a radial ring and a tick
// of "sounds/slow.wav" each second); taking it calls GameLayer::resumeGame (which takes the coins) and
// removes the popup. Otherwise, after the offer or at once, the game-over popup is added to the game
// layer (addGameOverPopup). The back key declines while the popup is shown: the game-over popup opens at
// once and this popup goes.
//
// Children by z-order: the offer panel 1 (holding the price label), a flickering light 2, the countdown
// ring 2, added after the light and so drawn over it and under the button it circles (the panel is
// opaque, a ring below it would never be seen), and the menu of the scuba button 3.
class HelpPopupLayer : public com::kolta::PopupLayer {
public:
    static constexpr float OFFER_DELAY = 0.5f;
    static constexpr float REFUSAL_DELAY = 1.75f;
    static constexpr float OFFER_SECONDS = 3.0f;
    static constexpr float TICK_SECONDS = 1.0f;
    static constexpr int OFFER_TICKS = 3;
    static constexpr float LIGHT_FLICKER_SECONDS = 0.5f;

    static engine::Ref<HelpPopupLayer> create(GameContext& context);
    bool init() override;
    // Centres the offer again; the ring keeps counting.
    void onResize() override;

    // The game layer that opened the popup (not owned; it owns the popup).
    virtual GameLayer* getGameScene() const { return gameScene; }
    virtual void setGameScene(GameLayer* scene) { gameScene = scene; }

    // Starts swallowing touches, then after 0.5 s the offer (with at least CONTINUE_PRICE coins) or after
    // 1.75 s the refusal: the popup hides (and stays in the game layer) and the game-over popup opens.
    void showCircle();
    // Shows the panel, ring, button and light and runs the ring from 0 to 100 % in 3 s.
    void showEntity();
    // Hides the panel, button and light (the ring keeps its visibility).
    void hideEntity();
    // Plays "sounds/money.wav"; with at least GameLayer::CONTINUE_PRICE coins continues the game and removes
    // the popup.
    void btnScubaCallback(engine::MenuItem* sender);
    // The button that takes the rescue; null without its pictures.
    engine::MenuItem* scubaButton() const { return scuba; }
    // True while the panel, the light and the button show (the offer runs).
    bool isOfferShown() const { return panel->isVisible(); }
    engine::Node* getLight() const { return light; }
    // The countdown ring; null when its picture is missing.
    engine::ProgressTimer* getRing() const { return ring; }
    // Ends the offer (or its wait) now without a rescue: opens the game-over popup, removes this popup.
    void decline();

    // The light's next opacity from a draw r of the game's random source: (100 - 106 r) mod 256, an even
    // number 0..254.
    static uint8_t lightOpacity(uint32_t r);

private:
    explicit HelpPopupLayer(GameContext& context) : context(context) {}
    // Centres the panel, the light, the button and the ring on the visible area.
    void layout();
    void startOffer();
    void offerTick();
    void refuse();
    void openGameOver();

    GameContext& context;
    GameLayer* gameScene = nullptr;
    // Children (and grandchildren) of the popup, not owned. Without its picture the ring is null and
    // an empty node holds its place.
    engine::Node* panel = nullptr;
    engine::Node* light = nullptr;
    engine::Node* scubaMenu = nullptr;
    engine::MenuItem* scuba = nullptr;
    engine::Node* ringPlace = nullptr;
    engine::ProgressTimer* ring = nullptr;
    int ticks = 0;
};

}  // namespace com::kolta::deepfin
