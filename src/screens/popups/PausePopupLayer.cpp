/*
 * Builds the pause panel with its three buttons, slides it in and out, and leads back to the game,
 * to a new game or to the menu. showMenus() and hideMenus() both go through slidePanel(), which
 * records the goal in menusShown so that layout() can put the panel there after a resize. Each
 * button cancels the pending pause, resumes the engine and stops input before the popup goes:
 * resume removes it after a short delay, the other two at once before replacing the scene.
 */
#include "screens/popups/PausePopupLayer.h"

#include "app/SoundHelper.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "screens/popups/PopupWidgets.h"
#include "services/GAHelper.h"

namespace com::kolta::deepfin {

engine::Ref<PausePopupLayer> PausePopupLayer::create(GameContext& context) {
    return engine::makeInitialized(new PausePopupLayer(context));
}

bool PausePopupLayer::init() {
    if (!PopupLayer::init())
        return false;
    auto background = spriteOrBlank("img_bg_pause.png");
    const engine::Size panelSize = background->getContentSize();
    // The anchor is the middle of the top edge, so the y that panelPlace() returns is the height
    // of the panel's top.
    background->setAnchorPoint({0.5f, 1.0f});
    panel = background.get();
    addChild(background);

    // The buttons are spaced in units of p, measured from the menu's origin. A panel 700 high
    // gives p = 200, with resume at 100, restart at about -67 and menu at -210.
    const float p = panelSize.height / 3.5f;
    auto resume = iconItem("btn_play_on.png", "btn_play_off.png", "btn_play_symbol_on.png", 1.0f,
                           [this](engine::MenuItem* sender) { btnResumeCallback(sender); });
    if (resume) {
        resume->setScale(0.4f);
        resume->setPosition(0, p * 0.5f);
    }
    auto restart = iconItem("btn_google_on.png", "btn_google_off.png", "img_replay.png", 0.5f,
                            [this](engine::MenuItem* sender) { btnRestartCallback(sender); });
    if (restart)
        restart->setPosition(0, -p / 3);
    // The home picture is small; 1.6 gives it the share of its button that the game-over home has.
    auto menu = iconItem("btn_score_on.png", "btn_score_off.png", "img_home.png", 1.6f,
                         [this](engine::MenuItem* sender) { btnMenuCallback(sender); });
    if (menu) {
        menu->setScale(0.5f);
        menu->setPosition(0, -p * 1.05f);
    }
    resumeItem = resume.get();
    restartItem = restart.get();
    homeItem = menu.get();
    // The menu's origin is its position, so the item positions above are relative to it.
    auto menuNode = menuOf({resume, restart, menu});
    menuNode->setPosition(panelSize.width / 1.9f, panelSize.height * 0.5f);
    buttons = menuNode.get();
    panel->addChild(menuNode);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] {
            // A back key pressed during the slide-out would otherwise play the sound, log the
            // event and queue the removal again.
            if (!closing)
                btnResumeCallback(nullptr);
        }),
        this);
    layout();

    context.analytics.logScreen("PauseScene");
    return true;
}

void PausePopupLayer::onResize() {
    PopupLayer::onResize();
    layout();
}

// On an 800 x 600 area a panel 200 wide gets x = 700, its right edge on the screen's edge, with y
// = 600 when shown and 1200 when hidden. The hidden panel is fully off the screen as long as it is
// no taller than the visible area.
engine::Vec2 PausePopupLayer::panelPlace(bool shown) const {
    const engine::Size visible = engine::visibleSize();
    const float width = panel->getContentSize().width;
    return {visible.width - width * 0.5f, shown ? visible.height : visible.height * 2};
}

void PausePopupLayer::layout() {
    // A slide still running would move the panel on toward a goal worked out from the old size.
    panel->stopAllActions();
    panel->setPosition(panelPlace(menusShown));
}

void PausePopupLayer::showMenus() {
    slidePanel(true);
}

void PausePopupLayer::hideMenus() {
    slidePanel(false);
}

void PausePopupLayer::slidePanel(bool shown) {
    // Recorded before the slide starts, so a resize halfway places the panel at the new goal. The
    // previous slide is stopped so that two moves never pull the panel at once.
    menusShown = shown;
    panel->stopAllActions();
    panel->runAction(engine::MoveTo::create(SLIDE_SECONDS, panelPlace(shown)));
}

void PausePopupLayer::btnResumeCallback(engine::MenuItem*) {
    cancelGamePause();
    context.sound.playEffect("sounds/button.wav");
    context.analytics.logButtonEvent("PauseScene:resume", 0);
    engine::Director::instance().resume();
    stopTakingInput();
    hideMenus();
    // The removal runs on the popup and not on the panel, so stopping the panel's slide doesn't
    // cancel it. It comes 0.2 s into the 0.5 s slide, so the panel goes before reaching its hidden
    // place.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(RESUME_REMOVAL_DELAY),
        engine::RemoveSelf::create(),
    }));
}

void PausePopupLayer::stopTakingInput() {
    // Nothing sets this back, so a popup that has begun to leave can't be used again.
    closing = true;
    setEnableTouch(false);
    if (buttons)
        buttons->setEnabled(false);
}

void PausePopupLayer::btnRestartCallback(engine::MenuItem*) {
    // Removal may drop the last reference to the popup before this callback returns.
    engine::Ref<PausePopupLayer> keepAlive(this);
    // This has to come before closeAtOnce(), because the game layer is found through getParent()
    // and the removal clears that link.
    cancelGamePause();
    context.sound.playEffect("sounds/button.wav");
    context.analytics.logButtonEvent("PauseScene:store", 0);
    closeAtOnce();
    engine::Director::instance().replaceScene(GameLayer::createScene(context),
                                              engine::Transition::fade(SCENE_FADE_SECONDS));
}

void PausePopupLayer::btnMenuCallback(engine::MenuItem*) {
    // Removal may drop the last reference to the popup before this callback returns.
    engine::Ref<PausePopupLayer> keepAlive(this);
    cancelGamePause();
    context.sound.playEffect("sounds/button.wav");
    context.analytics.logButtonEvent("PauseScene:menu", 0);
    closeAtOnce();
    engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                              engine::Transition::fade(SCENE_FADE_SECONDS));
}

void PausePopupLayer::cancelGamePause() {
    // Under any other parent, or none, the cast gives null and nothing is cancelled.
    if (auto* game = dynamic_cast<GameLayer*>(getParent()))
        game->cancelPendingPause();
}

void PausePopupLayer::closeAtOnce() {
    // The engine has to run again before the callers replace the scene, or the fade would start in
    // a paused engine. Callers hold their own reference, since the last line may release the
    // popup.
    engine::Director::instance().resume();
    stopTakingInput();
    hideMenus();
    removeFromParent();
}

}  // namespace com::kolta::deepfin
