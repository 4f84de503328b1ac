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
// Children (tag = z): PANEL_TAG the offer panel (holding the price label, tag and z PRICE_TAG),
// LIGHT_TAG a flickering light, MENU_TAG the menu of the scuba button, and RING_TAG the countdown ring,
// drawn at RING_Z: over the light and under the button it circles (the panel is opaque, a ring below
// it would never be seen).
class HelpPopupLayer : public com::kolta::PopupLayer {
public:
    static constexpr int RING_TAG = 0;
    static constexpr int PANEL_TAG = 1;
    static constexpr int LIGHT_TAG = 2;
    static constexpr int MENU_TAG = 3;
    static constexpr int PRICE_TAG = 4;
    // The light's z; the ring, added after the light, is drawn over it.
    static constexpr int RING_Z = 2;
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
    engine::Node* scubaButton() const;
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
    // The countdown ring; null when its picture is missing (the child RING_TAG is then an empty node).
    engine::ProgressTimer* ring = nullptr;
    int ticks = 0;
};

}  // namespace com::kolta::deepfin
