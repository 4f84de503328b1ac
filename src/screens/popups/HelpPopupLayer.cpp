/*
 * Runs the paid continue offer as timed steps on the popup's own actions and scheduler.
 * showCircle() compares the balance with the price once and, after a wait, starts the offer or
 * refuses it; a running offer ends by its tick count, the scuba button or the back key. The
 * endings without a rescue go through openGameOver(), which uses gameScene, so setGameScene() has
 * to come before showCircle(). Panel, light and button are shown and hidden together, while the
 * ring has its own node.
 */
#include "screens/popups/HelpPopupLayer.h"

#include "app/SoundHelper.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/VisibleArea.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/PopupWidgets.h"

namespace com::kolta::deepfin {

namespace {
constexpr engine::Color3B PRICE_COLOR{255, 127, 0};
constexpr int Z_PANEL = 1;
constexpr int Z_LIGHT = 2;
constexpr int Z_RING = 2;
constexpr int Z_MENU = 3;
constexpr int Z_PRICE = 4;
}  // namespace

engine::Ref<HelpPopupLayer> HelpPopupLayer::create(GameContext& context) {
    return engine::makeInitialized(new HelpPopupLayer(context));
}

bool HelpPopupLayer::init() {
    if (!PopupLayer::init())
        return false;
    auto background = spriteOrBlank("img_revive.png");
    panel = background.get();
    addChild(background, Z_PANEL);

    auto flicker = spriteOrBlank("btn_revive_ligh.png");
    engine::Sprite* lightSprite = flicker.get();
    flicker->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::CallFunc::create([lightSprite, &random = context.random] {
            // Each flicker takes one draw from the game's shared random source, so the time the
            // light runs changes what later users of that source get.
            lightSprite->setOpacity(lightOpacity(random.next()));
        }),
        engine::DelayTime::create(LIGHT_FLICKER_SECONDS),
    })));
    light = lightSprite;
    addChild(flicker, Z_LIGHT);

    auto button =
        engine::MenuItemImage::create("btn_scuba_on.png", "btn_scuba_off.png",
                                      [this](engine::MenuItem* sender) { btnScubaCallback(sender); });
    scuba = button.get();
    auto menu = menuOf({button});
    scubaMenu = menu.get();
    addChild(menu, Z_MENU);

    // The price is a child of the panel and placed in fractions of its size, so it moves and hides
    // with the panel and needs no handling in layout() or hideEntity().
    if (auto price = engine::Label::createWithTTF("100", "fonts/GROBOLD.ttf", 35)) {
        const engine::Size panelSize = panel->getContentSize();
        price->setAnchorPoint({0.5f, 0.5f});
        price->setTextColor({PRICE_COLOR.r, PRICE_COLOR.g, PRICE_COLOR.b, 255});
        price->setPosition(panelSize.width * 0.45f, panelSize.height * 0.08f);
        panel->addChild(price, Z_PRICE);
    }

    // Without its picture the ring is an empty node, so the offer still runs.
    auto timer = engine::ProgressTimer::create(engine::Sprite::create("btn_revive_cd.png"));
    ring = timer.get();
    auto place = timer ? engine::Ref<engine::Node>(timer) : engine::Node::create();
    ringPlace = place.get();
    addChild(place, Z_RING);

    layout();
    hideEntity();
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] { decline(); }), this);
    return true;
}

void HelpPopupLayer::onResize() {
    PopupLayer::onResize();
    layout();
}

void HelpPopupLayer::layout() {
    const engine::Size visible = engine::visibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);
    // The menu's origin is the scuba button's centre.
    for (engine::Node* part : {panel, light, scubaMenu})
        part->setPosition(centre);
    // The ring sits slightly off the centre: on a 796 x 600 area it goes to (400, 294), while the
    // other parts go to (398, 300).
    ringPlace->setPosition(visible.width / 1.99f, visible.height * 0.49f);
}

// For r = 0 the result is 100; for r = 1 the subtraction wraps to 2^32 - 6, whose low byte is 250.
// Both constants are even, so the result is even too.
uint8_t HelpPopupLayer::lightOpacity(uint32_t r) {
    // Unsigned arithmetic wraps modulo 2^32, a multiple of 256, so its low byte is the modulo.
    const uint32_t value = 100u - 106u * r;
    return static_cast<uint8_t>(value & 0xFFu);
}

// The choice is made here and captured, so coins that change during the wait don't alter it. The
// sequence runs on the popup itself, which lets decline() cancel it with stopAllActions().
void HelpPopupLayer::showCircle() {
    setEnableTouch(true);
    const bool canPay = context.player.coins() >= GameLayer::CONTINUE_PRICE;
    runAction(engine::Sequence::create({
        engine::DelayTime::create(canPay ? OFFER_DELAY : REFUSAL_DELAY),
        engine::CallFunc::create([this, canPay] { canPay ? startOffer() : refuse(); }),
    }));
}

void HelpPopupLayer::showEntity() {
    for (engine::Node* part : {panel, ringPlace, scubaMenu, light})
        part->setVisible(true);
    if (!ring)
        return;
    // The ring fills over the same 3 s that the ticks take (3 ticks of 1 s), then drops back to
    // empty. The two run independently, so OFFER_SECONDS must stay equal to OFFER_TICKS *
    // TICK_SECONDS.
    engine::ProgressTimer* timer = ring;
    ring->runAction(engine::Sequence::create({
        engine::ProgressFromTo::create(OFFER_SECONDS, 0, 100),
        engine::CallFunc::create([timer] { timer->setPercentage(0); }),
    }));
}

void HelpPopupLayer::hideEntity() {
    for (engine::Node* part : {panel, scubaMenu, light})
        part->setVisible(false);
}

void HelpPopupLayer::startOffer() {
    showEntity();
    ticks = 0;
    schedule([this](float) { offerTick(); }, TICK_SECONDS, "help");
}

void HelpPopupLayer::offerTick() {
    context.sound.playEffect("sounds/slow.wav");
    // Ticks 1 and 2 only play the sound; tick 3 plays it too and then ends the offer.
    if (++ticks < OFFER_TICKS)
        return;
    // removeFromParent() may drop the last reference while this method is still running.
    engine::Ref<HelpPopupLayer> keepAlive(this);
    hideEntity();
    setEnableTouch(false);
    unschedule("help");
    openGameOver();
    removeFromParent();
}

void HelpPopupLayer::decline() {
    engine::Ref<HelpPopupLayer> keepAlive(this);
    // Stops a wait begun by showCircle(), and the next line stops the ticks of a running offer;
    // either one left alive could open a second game-over popup.
    stopAllActions();
    unschedule("help");
    hideEntity();
    setEnableTouch(false);
    openGameOver();
    removeFromParent();
}

void HelpPopupLayer::refuse() {
    setEnableTouch(false);
    setVisible(false);
    // The hidden popup stays until the scene ends; its light would go on drawing from the game's random
    // source behind the game-over panel and into the next game's first frames.
    light->stopAllActions();
    openGameOver();
}

void HelpPopupLayer::openGameOver() {
    if (auto gameOver = GameOverLayer::create(context))
        gameScene->addGameOverPopup(std::move(gameOver));
}

// The balance is checked again at the press, and exactly CONTINUE_PRICE is enough. With too few
// coins only the sound plays and the offer goes on. No coins are taken here, as resumeGame() does
// that.
void HelpPopupLayer::btnScubaCallback(engine::MenuItem*) {
    context.sound.playEffect("sounds/money.wav");
    if (context.player.coins() < GameLayer::CONTINUE_PRICE)
        return;
    engine::Ref<HelpPopupLayer> keepAlive(this);
    setEnableTouch(false);
    gameScene->resumeGame();
    removeFromParent();
}

}  // namespace com::kolta::deepfin
