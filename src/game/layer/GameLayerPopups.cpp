// The pause, the freeze when a shark reaches the diver, and the continue: the popups the game opens
// over itself.
#include "app/SoundHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Treasure.h"
#include "services/GAHelper.h"

#include <utility>

namespace com::kolta::deepfin {

namespace {
// As long as the menu's slide, so the director stops when the menu has come in, not half-way.
constexpr float PAUSE_FREEZE_DELAY = 0.5f;
}  // namespace

void GameLayer::btnPauseCallback() {
    context.analytics.logButtonEvent("GameScene:pause", 0);
    context.sound.playEffect("sounds/button.wav");
    openPausePopup();
}

// Does nothing while the game is frozen or a pause popup is on show. Unlike the button, it logs no
// event and plays no sound.
void GameLayer::pauseFromOutside() {
    const engine::Node* open = pausePopup();
    if (gameSession.isFrozen() || (open && open->isVisible()))
        return;
    openPausePopup();
}

void GameLayer::openPausePopup() {
    const auto& popups = context.routes.popups;
    if (!popups) {
        engine::logWarning("no pause popup is installed; the pause button does nothing");
        return;
    }
    auto popup = popups->createPausePopup();
    if (!popup)
        return;
    // Read before openPause is set below, so it still stands for the earlier popup.
    const engine::Node* open = pausePopup();
    popup->setPosition(0, 0);
    popup->setVisible(false);
    addChild(popup, PAUSE_POPUP_Z);
    if (open && open->isVisible())
        return;
    openPause = engine::WeakRef<engine::Node>(popup);
    popup->setVisible(true);
    popups->openPausePopup(*popup);
    // The sharks stop at once; the director has to run on until the menu has slid in.
    for (const auto& shark : liveSharks.all())
        shark->pause();
    scheduleOnce(
        [this](float) {
            // The sharks' own pause is lifted in the same step that halts the director, so they
            // swim on as soon as the director runs again.
            for (const auto& shark : liveSharks.all())
                shark->resume();
            engine::Director::instance().pause();
        },
        PAUSE_FREEZE_DELAY, PAUSE_FREEZE_KEY);
}

// For a pause that ends before the delay is over: it drops the coming halt and resumes the sharks,
// which the callback would have done. With nothing scheduled it changes nothing.
void GameLayer::cancelPendingPause() {
    if (!isScheduled(PAUSE_FREEZE_KEY))
        return;
    unschedule(PAUSE_FREEZE_KEY);
    for (const auto& shark : liveSharks.all())
        shark->resume();
}

void GameLayer::sharkReachedDiver(Shark& attacker) {
    attacker.setMoving(false);
    attacker.attack();
    if (const auto& popups = context.routes.popups) {
        if (auto popup = popups->createContinuePopup(*this)) {
            popup->setPosition(0, 0);
            popup->setVisible(false);
            addChild(popup, CONTINUE_POPUP_Z);
            continueOffer = engine::WeakRef<engine::Node>(popup);
            popup->setVisible(true);
            popups->openContinuePopup(*popup);
        }
    } else {
        engine::logWarning("no continue popup is installed; the game stays frozen");
    }
    for (const auto& shark : liveSharks.all()) {
        // The attacker keeps its actions, since stopping them would cut off any that attack() has
        // just started.
        if (shark.get() == &attacker)
            continue;
        shark->setMoving(false);
        shark->stopAllActions();
    }
    if (player)
        player->stopAllActions();
    if (Treasure* pearl = treasure.get())
        pearl->stopAllActions();
    for (auto* seaweed : seaweeds)
        seaweed->stopAllActions();
}

void GameLayer::addGameOverPopup(engine::Ref<engine::Node> popup) {
    // The weak reference is taken first, because the move below leaves popup empty.
    gameOver = engine::WeakRef<engine::Node>(popup);
    addChild(std::move(popup), GAME_OVER_POPUP_Z);
}

bool GameLayer::resumeGame() {
    // Payment comes before any change, so a refusal leaves the sharks, the diver and the freeze as
    // they were.
    if (!context.player.payForContinue(CONTINUE_PRICE)) {
        engine::logWarning("a continue without the coins for it is refused; the game stays frozen");
        return false;
    }
    // The attacker goes with the rest, or the game would run on with a shark still at the diver.
    liveSharks.removeAll();
    // A freeze stops a dive half-way and the bob; without this the diver would stay down and never dive
    // again.
    if (player) {
        player->resume();
        settleDiver();
        gameSession.setDiverReady(true);
    }
    gameSession.run();
    strokeSystem.clear();
    // The price has come off the balance, so the label is written again.
    showCoinBalance();
    return true;
}

}  // namespace com::kolta::deepfin
