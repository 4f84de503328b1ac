/*
 * Builds the main menu and leads from it to the game, the shop, the practice and the records
 * screens. init() creates the nodes and the key listener, has layout() place them and then starts
 * the per-frame update. The play, store and score buttons share addGameButton, which ties a touch
 * to a MenuLayer callback through a member pointer; the callbacks log the press and usually
 * replace the running scene. The layer listens to the services only between the end of its enter
 * transition and the start of its exit.
 */
#include "screens/MenuLayer.h"

#include "app/SoundHelper.h"
#include "engine/action/Animate.h"
#include "engine/action/CompositeActions.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "game/layer/LayerText.h"
#include "screens/PracticeLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/ScreenLayout.h"
#include "screens/popups/ConfirmPopup.h"
#include "services/GAHelper.h"
#include "services/GameServices.h"

#include <string>

namespace com::kolta::deepfin {
namespace {

// Children with a higher number are drawn over those with a lower one, so the quit question at 30
// covers the buttons at 5 and the logo at 4.
constexpr int Z_BACKGROUND = 0;
constexpr int Z_MENU_PICTURE = 2;
constexpr int Z_LOGO = 4;
constexpr int Z_BUTTONS = 5;
constexpr int Z_QUIT_POPUP = 30;
constexpr float LOGO_SHARK_FRAME_SECONDS = 0.3f;
constexpr float FADE_SECONDS = 0.25f;
constexpr float SLIDE_SECONDS = 0.5f;

// A game button: its picture, the symbol item on it, and what a completed touch does.
struct GameButton {
    const char* picture;
    const char* symbolNormal;
    const char* symbolPressed;
    // The play and store buttons sound twice when pressed.
    bool pressSoundsTwice;
    // A pointer to a member function, so one listener can serve each of these buttons; it is
    // called on the layer the button was added to.
    void (MenuLayer::*action)();
};

void playButtonSound(GameContext& context) {
    context.sound.playEffect("sounds/button.wav");
}

// Adds `button` to `layer` with a game button's look and behaviour; null when its picture is missing.
engine::ui::Button* addGameButton(MenuLayer& layer, GameContext& context, const GameButton& entry) {
    auto button = engine::ui::Button::create(entry.picture);
    // Without the button's picture there is nothing to touch, so the whole button is left out. A
    // missing symbol only leaves the button bare, which is why symbolItem is tested before each
    // use.
    if (!button)
        return nullptr;
    auto symbol = engine::MenuItemImage::create(entry.symbolNormal, entry.symbolPressed, nullptr);
    engine::MenuItem* symbolItem = symbol.get();
    if (symbol) {
        const engine::Size size = button->getContentSize();
        symbol->setPosition(size.width / 2, size.height / 2);
        button->addChild(symbol);
    }
    // `entry` is captured by value because the callers pass a temporary that is gone after the
    // call. The layer and the symbol can be held by reference and raw pointer: the button belongs
    // to the layer and the symbol to the button.
    button->addTouchEventListener(
        [&layer, &context, symbolItem, entry](engine::ui::Button*, engine::ui::TouchEventType type) {
            // The sound comes before the event type is looked at, so it plays for each event
            // reported. With pressSoundsTwice a plain tap gives two sounds at Began and one more
            // at Ended.
            playButtonSound(context);
            if (type == engine::ui::TouchEventType::Began) {
                if (symbolItem)
                    symbolItem->selected();
                if (entry.pressSoundsTwice)
                    playButtonSound(context);
            } else if (type == engine::ui::TouchEventType::Ended) {
                // The symbol gets its normal look back before the action runs, since the action
                // may replace the scene.
                if (symbolItem)
                    symbolItem->unselected();
                (layer.*entry.action)();
            }
        });
    engine::ui::Button* raw = button.get();
    layer.addChild(button, Z_BUTTONS);
    return raw;
}

}  // namespace

engine::Ref<engine::Scene> MenuLayer::createScene(GameContext& context) {
    auto scene = engine::Scene::create();
    // When the layer cannot be made, the caller gets an empty scene rather than null.
    if (auto layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<MenuLayer> MenuLayer::create(GameContext& context) {
    return engine::makeInitialized(new MenuLayer(context));
}

bool MenuLayer::init() {
    if (!Layer::init())
        return false;
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    keys->setSwallowKeys(true);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);

    initBackground();
    initAmbience();
    initCoinBox();
    initLogo();
    initShareButtons();
    initPracticeButton();
    initGameButton();
    initSettings();
    // Runs after the init steps, so the nodes it is to place exist by then. onResize() calls it
    // again, so it must bear being repeated.
    layout();

    // The timers get their starting values before scheduleUpdate(), so the first update already
    // finds them set.
    bkgSharkTimer = BKG_SHARK_INTERVAL;
    bkgLightTimer = BKG_LIGHT_INTERVAL;
    bubbleTimer = BUBBLE_INTERVAL;
    scheduleUpdate();
    context.analytics.logScreen("MenuScene");
    return true;
}

void MenuLayer::initBackground() {
    if (auto picture = engine::Sprite::create("bg_back_1.png")) {
        background = picture.get();
        addChild(picture, Z_BACKGROUND);
    }
    if (auto picture = engine::Sprite::create("img_bg_menu.png")) {
        menuPicture = picture.get();
        addChild(picture, Z_MENU_PICTURE);
    }
}

void MenuLayer::initCoinBox() {
    if (auto box = engine::Sprite::create("img_boxcoin.png")) {
        coinBox = box.get();
        addChild(box, Z_BUTTONS);
    }
    auto label = makeCoinCountLabel(context.player.coins());
    if (!label)
        return;
    coinLabel = label.get();
    addChild(label, Z_BUTTONS);
}

void MenuLayer::initLogo() {
    if (auto picture = engine::Sprite::create("img_logo.png")) {
        logo = picture.get();
        addChild(picture, Z_LOGO);
    }
    auto shark = engine::Sprite::create("ani_shark_logo_1.png");
    if (!shark)
        return;
    // Two pictures of 0.3 seconds each make a loop of 0.6 seconds. If the animation cannot be
    // made, the shark stays as a still picture.
    if (auto animation = engine::Animation::createFromFiles({"ani_shark_logo_1.png", "ani_shark_logo_2.png"},
                                                            LOGO_SHARK_FRAME_SECONDS)) {
        shark->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    logoShark = shark.get();
    addChild(shark, Z_LOGO);
}

void MenuLayer::initGameButton() {
    playButton = addGameButton(*this, context,
                               {"btn_play_on.png", "btn_play_symbol_on.png", "btn_play_symbol_off.png", true,
                                &MenuLayer::btnPlayCallback});
    storeButton = addGameButton(*this, context,
                                {"btn_shop_on.png", "btn_shop_symbol_on.png", "btn_shop_symbol_off.png", true,
                                 &MenuLayer::btnStoreCallback});
    scoreButton = addGameButton(*this, context,
                                {"btn_score_on.png", "btn_score_symbol_on.png", "btn_score_symbol_off.png",
                                 false, &MenuLayer::btnHighScoreCallback});
}

void MenuLayer::onResize() {
    // The base class handles the new size first, then the menu's own nodes are placed again.
    Layer::onResize();
    layout();
}

void MenuLayer::btnPlayCallback() {
    context.analytics.logButtonEvent("MenuScene:play", 0);
    // The press has been logged by now, even when there is no game to go to. This test must stay
    // ahead of the listener removal, or a menu without a route would remain on screen and hear
    // nothing.
    if (!context.routes.game)
        return;
    engine::Director& director = engine::Director::instance();
    // The menu's own listeners must not hear anything while the game slides in.
    director.getEventDispatcher().removeAllEventListeners();
    // The game scene is built only after the old listeners are removed; built earlier, it would
    // lose the listeners it registers during its construction.
    director.replaceScene(context.routes.game(), engine::Transition::slideInFromTop(SLIDE_SECONDS));
}

void MenuLayer::btnStoreCallback() {
    context.analytics.logButtonEvent("MenuScene:store", 0);
    // Without a shop route the menu simply stays; the press is logged all the same.
    if (!context.routes.shop)
        return;
    engine::Director::instance().replaceScene(context.routes.shop(), engine::Transition::fade(FADE_SECONDS));
}

void MenuLayer::initPracticeButton() {
    auto button = engine::ui::Button::create("btn_practice.png");
    if (!button)
        return;
    // This button uses the click event rather than addGameButton's touch listener, so its callback
    // plays the sound itself, once per click.
    button->addClickEventListener([this](engine::ui::Button*) { btnPracticeCallback(); });
    practiceButton = button.get();
    addChild(button, Z_BUTTONS);
}

void MenuLayer::btnPracticeCallback() {
    context.analytics.logButtonEvent("MenuScene:practice", 0);
    playButtonSound(context);
    engine::Director::instance().replaceScene(PracticeLayer::createScene(context),
                                              engine::Transition::fade(FADE_SECONDS));
}

void MenuLayer::btnHighScoreCallback() {
    context.analytics.logButtonEvent("MenuScene:highscore", 0);
    // An available leaderboard is shown without a scene change, so the menu stays the running
    // scene. Otherwise the game's own records screen takes its place.
    if (context.leaderboard.isLeaderBoardAvailable()) {
        context.leaderboard.showLeaderBoard(LEADERBOARD_ID_HIGHSCORE);
        return;
    }
    engine::Director::instance().replaceScene(RecordsLayer::createScene(context),
                                              engine::Transition::fade(FADE_SECONDS));
}

void MenuLayer::onKeyReleased(engine::KeyCode key) {
    engine::logDebug("back");
    if (key == engine::KeyCode::Back)
        askToQuit();
}

void MenuLayer::askToQuit() {
    // A second Back while the question is open does nothing, so questions do not pile up on each
    // other.
    if (getQuitPopup())
        return;
    auto popup = ConfirmPopup::create(context.sound, "Leave Deep Fin?", "LEAVE", "STAY",
                                      [] { engine::Director::instance().end(); });
    if (!popup)
        return;
    // The layer's child list keeps the popup alive; the weak reference only finds it again and
    // does not hold on to an answered one.
    quitPopup = engine::WeakRef<ConfirmPopup>(popup.get());
    addChild(popup, Z_QUIT_POPUP);
}

// An answered question leaves the layer; whoever still holds it does not make it open.
ConfirmPopup* MenuLayer::getQuitPopup() const {
    ConfirmPopup* popup = quitPopup.get();
    return popup && popup->getParent() == this ? popup : nullptr;
}

engine::ui::Button* MenuLayer::getShareButton(ShareTarget target) const {
    // The target's numeric value is the index, so shareButtons needs a slot for each ShareTarget
    // value, and reordering the enum changes which button is returned.
    return shareButtons[static_cast<size_t>(target)];
}

void MenuLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Waiting for the end of the transition keeps service events from reaching the menu while it
    // is still moving in.
    listenToServices();
}

void MenuLayer::onExitTransitionDidStart() {
    stopListeningToServices();
    // The ambience stops spawning while the menu fades out, so a game that starts meanwhile draws its
    // random numbers alone and plays the same however long the menu was shown.
    unscheduleUpdate();
    Layer::onExitTransitionDidStart();
}

void MenuLayer::onExit() {
    // onExitTransitionDidStart() normally has stopped the listening already, so
    // stopListeningToServices() must bear a second call. This one covers an exit that comes
    // without that step.
    stopListeningToServices();
    Layer::onExit();
}

}  // namespace com::kolta::deepfin
