/*
 * Builds the shop screen from its scene document and handles its layout, its tabs and its closing.
 * init loads the document first, since the later steps find their nodes by name under sceneRoot,
 * and a part that is not found is mostly just skipped. Both tabs live in the same document:
 * switching changes opacity, z-order, the panel's flip and the visibility of rows, and loads
 * nothing. layout can run again at any time, as it computes each position from the current visible
 * area.
 */
#include "screens/shop/ShopLayer.h"

#include "app/SoundHelper.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/MenuLayer.h"
#include "screens/ScreenLayout.h"
#include "screens/shop/ShopCatalog.h"
#include "screens/shop/ShopParts.h"
#include "services/GAHelper.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

constexpr const char* SHOP_SCENE_FILE = "ShopScene.csb";
constexpr const char* SHOP_MUSIC = "sounds/shopmusic.wav";
constexpr float CLOSE_FADE_SECONDS = 0.25f;
constexpr uint8_t BACK_BACKGROUND_OPACITY = 150;
constexpr uint8_t GLOW_OPACITY = 180;
// The document's top row: the balance, the title and the close button.
constexpr const char* SHOP_TOP_ROW[] = {"img_coin_box", "title", "btn_close"};
constexpr int Z_TOP_ROW = 4;

// One tab's appearance, seen from that tab: its own button is the selected one and its rival's is
// the other. The two looks below therefore name the same buttons in swapped order.
struct TabLook {
    const char* analyticsLabel;
    const char* selectedButton;
    const char* otherButton;
    bool panelFlipped;
};

constexpr TabLook WEAPONS_LOOK = {"Shop Screen:Weapon Tab", "btn_weapons", "btn_getcoin", false};
constexpr TabLook GET_COIN_LOOK = {"Shop Screen:Get Coin Tab", "btn_getcoin", "btn_weapons", true};

}  // namespace

engine::Ref<engine::Scene> ShopLayer::createScene(GameContext& context) {
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    if (engine::Ref<ShopLayer> layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<ShopLayer> ShopLayer::create(GameContext& context) {
    return engine::makeInitialized(new ShopLayer(context));
}

ShopLayer::~ShopLayer() {
    // The flag is set at the end of init, so a layer whose init failed early does not remove a
    // listener it never installed.
    if (listeningToAds)
        context.services.ads->removeListener();
}

bool ShopLayer::init() {
    if (!Layer::init())
        return false;
    context.sound.stopBackgroundMusic();
    context.sound.playBackgroundMusic(SHOP_MUSIC);
    addBackground("bg_back_1.png", BACK_BACKGROUND_OPACITY);
    addBackground("img_bg_menu.png", 255);
    initSceneRoot();
    initSlowBombShowcase();
    if (engine::Node* panel = engine::findByName(sceneRoot, "img_bg2"))
        panel->setLocalZOrder(Z_TAB_PANEL);
    onClick(context.sound, getCloseButton(), [this](engine::ui::Button*) { btnCloseCallback(); });
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] { btnCloseCallback(); }), this);
    showNumber(getBalanceText(), context.player.coins());
    // Rows go above the panel and above the selected tab button, which sits at z 2.
    for (int number : SHOP_ROW_NUMBERS)
        if (engine::Node* row = engine::findByName(sceneRoot, shopRowName(number)))
            row->setLocalZOrder(Z_ROW);
    initTabs();
    selectWeaponTab();
    selectTabGetCoin();
    layout();
    videoRewardPending = false;
    // Registered last, when the rows, labels and buttons that the ad callbacks may touch are in
    // place. The flag goes with it, because the destructor relies on it to undo the registration.
    context.services.ads->setListener(this);
    listeningToAds = true;
    context.analytics.logScreen("Shop Screen");
    return true;
}

void ShopLayer::addBackground(const std::string& picture, uint8_t opacity) {
    engine::Ref<engine::Sprite> background = engine::Sprite::create(picture);
    if (!background)
        return;
    background->setOpacity(opacity);
    // A plain pointer is enough: the sprite is a child of this layer and lives as long as the
    // layer keeps it. Pictures that failed to load never enter the list, so layout needs no null
    // check.
    backgrounds.push_back(background.get());
    addChild(background, 0);
}

void ShopLayer::onResize() {
    Layer::onResize();
    layout();
}

void ShopLayer::layout() {
    for (engine::Node* background : backgrounds)
        fillVisibleArea(*background);
    const engine::Director& director = engine::Director::instance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size document = sceneRoot->getContentSize();
    // An empty document has no size to divide by. The backgrounds have already been placed, so
    // they still fill the screen.
    if (document.width <= 0 || document.height <= 0)
        return;
    // The document shrinks to fit but is never enlarged. For a 960 x 640 document in a 1200 x 600
    // area the candidates are 1, 1.25 and 0.9375; at 0.9375 it is 900 wide, which leaves 150 on
    // each side and nothing above or below.
    const float scale = std::min({1.0f, visible.width / document.width, visible.height / document.height});
    sceneRoot->setScale(scale);
    sceneRoot->setPosition(origin.x + (visible.width - document.width * scale) / 2,
                           origin.y + (visible.height - document.height * scale) / 2);
    // On a screen taller than the document the top row goes up to the top edge, as it sits at the
    // design size; the panel and its tabs stay in the middle.
    const float documentTop = (origin.y + visible.height - sceneRoot->getPositionY()) / scale;
    // documentTop is the visible top edge in the document's own units, with position and scale
    // undone. A 640 x 960 document in a 640 x 1136 area has scale 1 and y 88, so documentTop is
    // 1136 - 88 = 1048 and the row moves up by 1048 - 960 = 88. When the height fills the screen
    // exactly, the shift is 0.
    if (topRow)
        topRow->setPositionY(documentTop - document.height);
}

void ShopLayer::initSceneRoot() {
    engine::Ref<engine::Node> root = engine::loadSceneDocument(SHOP_SCENE_FILE);
    addChild(root, Z_SCENE_ROOT);
    sceneRoot = root.get();
    // The top row moves as one (see layout), under the timeline that bobs the title within it.
    auto row = engine::Node::create();
    for (const char* name : SHOP_TOP_ROW) {
        // The Ref keeps the part alive between leaving the document and joining the row, when no
        // parent holds it.
        engine::Ref<engine::Node> part(sceneRoot->getChildByName(name));
        if (!part)
            continue;
        const int z = part->getLocalZOrder();
        sceneRoot->removeChild(part.get(), false);
        // The part keeps its z-order and its document name; getCloseButton and getBalanceText look
        // below sceneRoot by name and must still find their nodes. The row starts at the
        // document's origin, so the parts stay where the document put them until layout shifts the
        // row.
        row->addChild(part, z, name);
    }
    // With none of the parts present topRow stays null, which layout checks for.
    if (!row->getChildren().empty()) {
        topRow = row.get();
        sceneRoot->addChild(row, Z_TOP_ROW);
    }

    engine::Ref<engine::Timeline> timeline = engine::loadTimeline(SHOP_SCENE_FILE);
    sceneRoot->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);

    const std::vector<std::string> missing = missingShopParts(sceneRoot);
    // A document with no children at all is not listed part by part; the warning is for one that
    // loaded but lacks some names.
    if (!missing.empty() && !sceneRoot->getChildren().empty()) {
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        engine::logWarning(std::string(SHOP_SCENE_FILE) + " lacks " + names + "; those parts stay unwired");
    }
}

void ShopLayer::initSlowBombShowcase() {
    engine::Node* picture = engine::findByName(engine::findByName(sceneRoot, shopRowName(1)), "img_slow_9");
    if (!picture)
        return;
    using engine::DelayTime;
    using engine::ScaleTo;
    // One round takes 2.9 s and ends at 0.9, from where the next grows to 1.1 again. The glow's
    // round below takes 1.5 s, so the two run out of step and the combined effect looks less
    // regular.
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create({
        ScaleTo::create(0.3f, 1.1f),
        DelayTime::create(0.5f),
        ScaleTo::create(0.3f, 1.2f),
        DelayTime::create(0.5f),
        ScaleTo::create(0.5f, 1.1f),
        DelayTime::create(0.5f),
        ScaleTo::create(0.3f, 0.9f),
    })));

    engine::Ref<engine::Sprite> glow = engine::Sprite::create("img_slow.png");
    if (!glow)
        return;
    const engine::Size size = picture->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    glow->setOpacity(GLOW_OPACITY);
    // As a child at z -1 the glow lies behind the picture and follows its scale: at 1.2 on a
    // picture at 1.1 it appears at 1.32.
    picture->addChild(glow, -1);
    // The steps capture plain pointers. Capturing the Ref would make the glow's own endless action
    // hold the glow, a cycle that could keep it from being freed.
    engine::Node* g = glow.get();
    auto change = [](std::function<void()> apply) { return engine::CallFunc::create(std::move(apply)); };
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create({
        change([=] {
            g->setOpacity(130);
            picture->setOpacity(200);
            g->setScale(1.1f);
        }),
        DelayTime::create(0.5f),
        change([=] {
            g->setOpacity(220);
            picture->setOpacity(200);
            g->setScale(1.2f);
        }),
        DelayTime::create(0.5f),
        change([=] {
            g->setOpacity(160);
            picture->setOpacity(140);
            g->setScale(0.9f);
        }),
        DelayTime::create(0.5f),
        change([=] { g->setOpacity(220); }),
    })));
}

void ShopLayer::initTabs() {
    // Sets the look directly rather than through btnWeaponsTabCallback, so opening the shop is not
    // logged as a press of the tab. Row visibility is left untouched here.
    showTabLook(Tab::Weapons);
    onClick(context.sound, findButton(sceneRoot, "btn_weapons"),
            [this](engine::ui::Button*) { btnWeaponsTabCallback(); });
    onClick(context.sound, findButton(sceneRoot, "btn_getcoin"),
            [this](engine::ui::Button*) { btnGetCoinTabCallback(); });
}

// The panel's z of 1 lies between the two buttons: the selected one is drawn over its edge, the
// other behind it. On the get-coin tab "btn_getcoin" gets z 2 and opacity 255, "btn_weapons" z 0
// and 180.
void ShopLayer::showTabLook(Tab tab) {
    const TabLook& look = tab == Tab::Weapons ? WEAPONS_LOOK : GET_COIN_LOOK;
    if (engine::Node* panel = engine::findByName(sceneRoot, "img_bg2"))
        panel->setFlippedX(look.panelFlipped);
    if (engine::Node* selected = engine::findByName(sceneRoot, look.selectedButton)) {
        selected->setOpacity(255);
        selected->setLocalZOrder(Z_SELECTED_TAB);
    }
    if (engine::Node* other = engine::findByName(sceneRoot, look.otherButton)) {
        other->setOpacity(OPACITY_OTHER_TAB);
        other->setLocalZOrder(Z_OTHER_TAB);
    }
}

void ShopLayer::showTabRows(Tab tab) {
    // A row is shown when both comparisons agree. On the weapons tab row 2 gives false == false
    // and shows, while row 8 gives true == false and hides; on the get-coin tab both results turn
    // round.
    for (int number : SHOP_ROW_NUMBERS)
        if (engine::Node* row = engine::findByName(sceneRoot, shopRowName(number)))
            row->setVisible((number == SHOP_GET_COIN_ROW) == (tab == Tab::GetCoin));
}

engine::ui::Button* ShopLayer::getCloseButton() const {
    return findButton(sceneRoot, "btn_close");
}

engine::ui::Text* ShopLayer::getBalanceText() const {
    return findText(sceneRoot, "lb_total_coins");
}

engine::ui::Button* ShopLayer::getBuyButton(BombKind kind) const {
    return findButton(weaponRow(kind), "btn_buy");
}

engine::ui::Text* ShopLayer::getPriceText(BombKind kind) const {
    return findText(weaponRow(kind), "lb_coin");
}

void ShopLayer::btnCloseCallback() {
    // Makes a new menu scene instead of returning to an earlier one. The close button and the back
    // key both end here.
    engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                              engine::Transition::fade(CLOSE_FADE_SECONDS));
}

void ShopLayer::btnWeaponsTabCallback() {
    context.analytics.logButtonEvent(WEAPONS_LOOK.analyticsLabel, 0);
    // Both calls set fixed values rather than toggling, so pressing the tab that is already
    // selected changes nothing on screen, though the press is logged again.
    showTabLook(Tab::Weapons);
    showTabRows(Tab::Weapons);
}

void ShopLayer::btnGetCoinTabCallback() {
    context.analytics.logButtonEvent(GET_COIN_LOOK.analyticsLabel, 0);
    showTabLook(Tab::GetCoin);
    showTabRows(Tab::GetCoin);
}

}  // namespace com::kolta::deepfin
