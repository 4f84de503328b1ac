/*
 * Ends a game: it saves the result, shows it on a panel and leads on to the menu, a new game or
 * sharing. init builds everything in a fixed order, since the panel carries the texts and buttons
 * and layout needs the share menu as well. layout runs again when the popup enters the scene and
 * on every resize, fitting the panel to the screen and keeping it clear of the coin count of the
 * game below. The share services are listened to only between the end of the enter transition and
 * the start of the exit transition.
 */
#include "screens/popups/GameOverLayer.h"

#include "app/SoundHelper.h"
#include "data/PlayerSettings.h"
#include "data/Records.h"
#include "engine/action/Animate.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/VisibleArea.h"
#include "engine/platform/Director.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "screens/popups/CountingLabel.h"
#include "screens/popups/PopupWidgets.h"
#include "screens/popups/SharingReward.h"
#include "services/GAHelper.h"

#include <algorithm>

namespace com::kolta::deepfin {

namespace {

constexpr const char* TITLE_FONT = "fonts/GROBOLD.ttf";
constexpr engine::Color4B TITLE_COLOR{247, 117, 11, 255};
constexpr engine::Color4B SCORE_OUTLINE_COLOR{12, 52, 96, 255};
// Between the figures row and the buttons.
constexpr engine::Vec2 RECORD_LINE_POSITION{320, 190};
// On the panel; the share menu fans out from here too.
constexpr engine::Vec2 SHARE_BUTTON_POSITION{470, 90};
// Kept free above and below the panel on a short screen.
constexpr float PANEL_MARGIN = 8.0f;
// The panel picture's top rows hold only the title, centred; its frame begins this far down.
constexpr float PANEL_TITLE_BAND = 41.0f;
// Kept free between the panel's frame and the game's coin count.
constexpr float HUD_GAP = 6.0f;
// The share menu's items fan out this many share-button widths right of it.
constexpr float SHARE_FAN_X_WIDTHS = 1.5f;
// The share menu lies on the popup above the panel, the share button on the panel above its texts.
constexpr int Z_SHARE_MENU = 5;
constexpr int Z_SHARE_BUTTON = 10;

// A label of the panel's font at `position` inside `parent`; null (after the engine's log line) when the
// font is missing.
engine::Label* addText(engine::Node& parent, const std::string& text, float size, engine::Vec2 position,
                       int z = 0) {
    auto label = engine::Label::createWithTTF(text, TITLE_FONT, size);
    if (!label)
        return nullptr;
    label->setPosition(position);
    parent.addChild(label, z);
    return label.get();
}

// Passes on the null of addText when the font is missing, so callers may store the result but must
// check it before use.
engine::Label* addTitle(engine::Node& parent, const std::string& text, float size, engine::Vec2 position) {
    engine::Label* label = addText(parent, text, size, position);
    if (label)
        label->setTextColor(TITLE_COLOR);
    return label;
}

}  // namespace

engine::Ref<GameOverLayer> GameOverLayer::create(GameContext& context) {
    return engine::makeInitialized(new GameOverLayer(context));
}

bool GameOverLayer::init() {
    if (!PopupLayer::init())
        return false;
    auto keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    // The game layer below must not take the same key for a pause.
    keys->setSwallowKeys(true);
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    setEnableTouch(true);

    context.sound.stopBackgroundMusic();
    context.sound.playBackgroundMusic("sounds/menumusic.wav");

    auto background = spriteOrBlank("img_bg_over.png");
    // Set before the init steps below, which all add their nodes to it.
    panel = background.get();
    addChild(background);

    initPanelTexts();
    initSwimmingShark();
    initGameButtons();
    initShareButtons();
    // Has to follow initShareButtons, because layout uses shareMenu without a check. The popup has
    // no parent yet, so this pass cannot take the game's coin count into account; onEnter repeats
    // it.
    layout();
    context.analytics.logScreen("GameOver Screen");
    return true;
}

void GameOverLayer::onResize() {
    PopupLayer::onResize();
    layout();
}

void GameOverLayer::onEnter() {
    PopupLayer::onEnter();
    // The popup now has its parent, so hudCoinsBox can find the game layer and the panel can move
    // out of the way of its coins.
    layout();
}

// The area of the game's coin picture and coin label together, in this popup's coordinates. Empty
// when the parent is not a GameLayer or when neither part hangs in a node.
std::optional<engine::Rect> GameOverLayer::hudCoinsBox() const {
    const auto* game = dynamic_cast<const GameLayer*>(getParent());
    if (!game)
        return std::nullopt;
    std::optional<engine::Rect> box;
    for (const engine::Node* part : {game->coinBoxPicture(), game->coinLabel()}) {
        if (!part || !part->getParent())
            continue;
        // The box is given in the space of the part's parent, so two opposite corners go through
        // world space into the popup's space. This carries over any scale or offset between the
        // two layers.
        const engine::Rect local = part->getBoundingBox();
        const engine::Vec2 low = convertToNodeSpace(part->getParent()->convertToWorldSpace(local.origin));
        const engine::Vec2 high =
            convertToNodeSpace(part->getParent()->convertToWorldSpace({local.maxX(), local.maxY()}));
        const engine::Rect shown(low, {high.x - low.x, high.y - low.y});
        box = box ? box->unionWith(shown) : shown;
    }
    return box;
}

// How far the content stretches to the right of the panel's left edge, in unscaled panel units:
// the panel's width or the far edge of the opened share menu, whichever is greater. With a panel
// 640 wide, a share button 100 wide and items up to 80 wide, the menu ends at 470 + 1.5 * 100 + 40
// = 660, so the reach is 660.
float GameOverLayer::panelReach() const {
    float reach = panel->getContentSize().width;
    if (shareButton) {
        float item = 0;
        for (const engine::MenuItem* share : shareItems)
            if (share)
                item = std::max(item, share->getContentSize().width);
        reach = std::max(reach, SHARE_BUTTON_POSITION.x +
                                    SHARE_FAN_X_WIDTHS * shareButton->getContentSize().width + item / 2);
    }
    return reach;
}

void GameOverLayer::layout() {
    const engine::Size visible = engine::visibleSize();
    engine::Vec2 centre(visible.width / 2, visible.height / 2);
    // The panel is taller than a 21:9 screen; there it shrinks, and the share menu with it.
    const engine::Size size = panel->getContentSize();
    // A panel 580 high on a screen 480 high gets (480 - 16) / 580 = 0.8. The scale never goes
    // above 1, and a panel without height keeps 1.
    float scale = size.height > 0 ? std::min(1.0f, (visible.height - 2 * PANEL_MARGIN) / size.height) : 1.0f;
    if (const std::optional<engine::Rect> hud = hudCoinsBox()) {
        // The title band is left out of the test, so the empty corners beside the title may
        // overlap the coin count.
        const float frameTop = centre.y + (size.height / 2 - PANEL_TITLE_BAND) * scale;
        const engine::Rect frame(centre.x - size.width / 2 * scale, centre.y - size.height / 2 * scale,
                                 size.width * scale, frameTop - (centre.y - size.height / 2 * scale));
        if (frame.intersects(*hud)) {
            // First choice: move the panel down until its frame ends HUD_GAP below the coins. With
            // a panel 540 high centred at 320, the frame top is 320 + 270 - 41 = 549; coins
            // starting at 540 ask for 534, so the panel drops by 15. This is taken only if the
            // bottom margin survives: the lower edge goes from 50 to 35, which is still at least
            // 8.
            const float down = frameTop - (hud->minY() - HUD_GAP);
            if (frame.minY() - down >= PANEL_MARGIN) {
                centre.y -= down;
            } else {
                // Second choice: keep the height and move right of the coins, shrinking if the
                // panel and its open share menu would not fit there. On a screen 960 wide with
                // coins ending at 260, left is 266 and room is 960 - 8 - 266 = 686. A reach of 660
                // fits at scale 1, and a panel 640 wide gets its centre at 266 + 320 = 586. The
                // max() keeps the panel from moving left of the screen's middle.
                const float left = hud->maxX() + HUD_GAP;
                const float room = visible.width - PANEL_MARGIN - left;
                scale = std::min(scale, room / panelReach());
                centre.x = std::max(centre.x, left + size.width / 2 * scale);
            }
        }
    }
    panel->setScale(scale);
    panel->setPosition(centre);
    // The menu lives on the popup but fans out from the share button on the panel: it takes the
    // button's place on screen, wherever the panel sits.
    shareMenu->setScale(scale);
    // Reads the panel's transform, so it must come after the panel has its final scale and
    // position.
    shareMenu->setPosition(convertToNodeSpace(panel->convertToWorldSpace(SHARE_BUTTON_POSITION)));
    // A bonus text that is present is placed again too, as the room for it depends on where the
    // panel now lies.
    if (engine::Node* bonus = bonusText.get())
        placeBonusText(*bonus, bonusTextRoom());
}

// Fills the panel and also saves the result: it submits the score and, through addRecordsLine,
// adds the game to the records. It must therefore run once per popup; a second run would enter the
// same game twice.
void GameOverLayer::initPanelTexts() {
    PlayerData& player = context.player;
    const GameTally& game = player.tally();
    addTitle(*panel, "SCORE", 40, {190, 450});
    scoreLabel = addText(*panel, "0", 80, {190, 370});
    // White alone is faint on the pale panel; the dark outline of the best-score box makes it read.
    if (scoreLabel) {
        scoreLabel->enableOutline(SCORE_OUTLINE_COLOR, 3);
        updateText(*scoreLabel, 0.1f, 2.0f, static_cast<float>(game.score), "nextUpdateScore");
    }

    addTitle(*panel, "BEST SCORE", 30, {430, 450});
    auto box = spriteOrBlank("img_box1.png");
    box->setPosition(430, 375);
    panel->addChild(box);
    const engine::Size boxSize = box->getContentSize();
    // A child of the box, so its position is in the box's coordinates and it moves with the box.
    bestLabel = addText(*box, "0", 50, {boxSize.width / 2, boxSize.height / 2 - 5});
    // The best score is saved the moment it is beaten, so leaving the app here cannot lose it.
    const bool newBest = player.submitScore(game.score);
    // Only a new best counts up from 0; an unbeaten one appears at once. bestScore() is read after
    // submitScore, so a new best is already included.
    if (bestLabel && newBest)
        updateText(*bestLabel, 0.1f, 2.0f, static_cast<float>(player.bestScore()), "nextBestScore");
    else if (bestLabel)
        bestLabel->setString(std::to_string(player.bestScore()));

    auto sharkIcon = spriteOrBlank("ani_shark_1_1.png");
    sharkIcon->setScale(0.5f);
    sharkIcon->setPosition(160, 250);
    sharkIcon->setFlippedX(true);
    panel->addChild(sharkIcon);
    addText(*panel, "x " + std::to_string(game.sharksKilled), 40, {260, 250});

    auto coinIcon = spriteOrBlank("img_coin.png");
    coinIcon->setScale(1.2f);
    coinIcon->setPosition(370, 250);
    panel->addChild(coinIcon);
    // Shows the player's coins(), while the records line below stores the coinsEarned of this game
    // alone.
    coinLabel = addText(*panel, std::to_string(player.coins()), 40, {450, 250}, COIN_LABEL_Z);
    addRecordsLine(game);
}

// Copies the tally into a GameResult, together with the current game speed setting, and adds it to
// the records under today's date. A place of 0 means the game made no record, and then no line is
// added.
void GameOverLayer::addRecordsLine(const GameTally& tally) {
    GameResult game;
    game.score = tally.score;
    game.sharksSlashed = tally.sharksKilled;
    game.coinsEarned = tally.coinsEarned;
    game.bombsUsed = tally.bombsUsed;
    game.continued = tally.continued;
    game.speedPercent = PlayerSettings::gameSpeedPercent();
    recordPlace = context.records.addGame(game, Records::today());
    if (recordPlace == 0)
        return;
    const std::string text =
        "NEW RECORD: PLACE " + std::to_string(recordPlace) + " OF " + std::to_string(Records::BEST_COUNT);
    recordLine = addTitle(*panel, text, 26, RECORD_LINE_POSITION);
}

void GameOverLayer::initSwimmingShark() {
    auto shark = spriteOrBlank("ani_shark_over_1.png");
    const engine::Size panelSize = panel->getContentSize();
    shark->setPosition(panelSize.width - 280, panelSize.height / 2);
    // Runs alongside the swimming below; if the frames cannot be loaded, the shark still swims
    // with its first picture.
    if (auto animation =
            engine::Animation::createFromFiles({"ani_shark_over_1.png", "ani_shark_over_2.png"}, 0.25f))
        shark->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    const float w = shark->getContentSize().width;
    // One round takes 4 s: half the picture's width to the left, then the same way back. For a
    // width of 200 that is 100 units each way. The two moves cancel out, so the shark does not
    // drift however long the popup stays open, and the flip before each move turns it to face the
    // new direction.
    shark->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::FlipX::create(false),
        engine::MoveBy::create(2.0f, {-w / 2, 0}),
        engine::FlipX::create(true),
        engine::MoveBy::create(2.0f, {w / 2, 0}),
    })));
    panel->addChild(shark, SWIMMING_SHARK_Z);
}

void GameOverLayer::initGameButtons() {
    if (auto home = iconButton("btn_shop_on.png", 0.7f, "img_home.png", 1.6f)) {
        home->setPosition(130, 90);
        home->addClickEventListener([this](engine::ui::Button*) {
            context.sound.playEffect("sounds/button.wav");
            leaveFor(MenuLayer::createScene(context));
        });
        homeButton = home.get();
        panel->addChild(home);
    }
    if (auto replay = iconButton("btn_play_on.png", 0.7f, "img_replay.png", 1.55f)) {
        replay->setPosition(305, 110);
        replay->addClickEventListener([this](engine::ui::Button*) {
            context.sound.playEffect("sounds/button.wav");
            leaveFor(GameLayer::createScene(context));
        });
        replayButton = replay.get();
        panel->addChild(replay);
    }
    if (auto share = iconButton("btn_facebook_on.png", 1.5f, "img_share.png", 0.7f)) {
        share->setPosition(SHARE_BUTTON_POSITION);
        share->addClickEventListener([this](engine::ui::Button*) {
            context.sound.playEffect("sounds/button.wav");
            toggleShareMenu();
        });
        shareButton = share.get();
        panel->addChild(share, Z_SHARE_BUTTON);
    }
}

void GameOverLayer::initShareButtons() {
    auto facebook = iconItem("btn_facebook_on.png", "btn_facebook_off.png", "btn_face_symbol.png", 1.0f,
                             [this](engine::MenuItem* sender) { btnFacebookCallback(sender); });
    auto google = iconItem("btn_google_on.png", "btn_google_off.png", "btn_google_symbol.png", 1.0f,
                           [this](engine::MenuItem* sender) { btnGooglePlusCallback(sender); });
    auto twitter = iconItem("btn_twitter_on.png", "btn_twitter_off.png", "btn_twitter_symbol.png", 1.0f,
                            [this](engine::MenuItem* sender) { btnTwitterCallback(sender); });
    // Stored by ShareTarget and not in menu order, so getShareItem finds an item by its target
    // wherever it stands in the menu.
    shareItems[static_cast<size_t>(ShareTarget::Facebook)] = facebook.get();
    shareItems[static_cast<size_t>(ShareTarget::Twitter)] = twitter.get();
    shareItems[static_cast<size_t>(ShareTarget::GooglePlus)] = google.get();

    auto menu = menuOf({facebook, google, twitter});
    // Starts hidden, which toggleShareMenu reads as closed.
    menu->setVisible(false);
    shareMenu = menu.get();
    addChild(menu, Z_SHARE_MENU);
}

// Opens or closes the share menu. Its handler is set on the share button itself, so shareButton
// exists when a click leads here.
void GameOverLayer::toggleShareMenu() {
    const engine::Size button = shareButton->getContentSize();
    struct Fan {
        ShareTarget target;
        engine::Vec2 open;
    };
    // Open positions count from the menu's origin, which layout puts on the share button. For a
    // button of 100 by 100 the items go to (150, 180), (150, 70) and (150, -40), a step of 1.1
    // button heights between neighbours.
    const Fan fans[] = {
        {ShareTarget::Facebook, {SHARE_FAN_X_WIDTHS * button.width, 1.8f * button.height}},
        {ShareTarget::GooglePlus, {SHARE_FAN_X_WIDTHS * button.width, 0.7f * button.height}},
        {ShareTarget::Twitter, {SHARE_FAN_X_WIDTHS * button.width, -0.4f * button.height}},
    };
    const bool opening = !shareMenu->isVisible();
    // Made visible before the items start to move, so the fan is seen opening.
    if (opening)
        shareMenu->setVisible(true);
    for (const Fan& fan : fans) {
        if (engine::MenuItem* item = getShareItem(fan.target))
            item->runAction(engine::MoveTo::create(SHARE_FAN_SECONDS, opening ? fan.open : engine::Vec2()));
    }
    // Hiding waits as long as the items take to slide back; hiding at once would cut the movement
    // off.
    if (!opening)
        shareMenu->runAction(
            engine::Sequence::create({engine::DelayTime::create(SHARE_FAN_SECONDS), engine::Hide::create()}));
}

// The count is scheduled on the popup, whose cleanup ends it, and both labels hang below the
// popup. Each label needs its own key, since a second schedule under the same key would restart
// the first. A target of 1000 over 2 s at 0.1 s grows by 1000 / 20 = 50 per tick.
void GameOverLayer::updateText(engine::Label& text, float interval, float duration, float target,
                               const std::string& key) {
    countLabelUp(*this, text, interval, duration, target, key);
}

void GameOverLayer::leaveFor(engine::Ref<engine::Scene> scene) {
    // Removal may drop the last reference to the popup before this callback returns.
    engine::Ref<GameOverLayer> keepAlive(this);
    removeFromParent();
    engine::Director::instance().replaceScene(std::move(scene), engine::Transition::fade(SCENE_FADE_SECONDS));
}

// Other keys do nothing here. Unlike leaveFor, the back key plays no sound and leaves the popup in
// place while the scene fades.
void GameOverLayer::onKeyReleased(engine::KeyCode key) {
    engine::logDebug("back");
    if (key != engine::KeyCode::Back)
        return;
    engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                              engine::Transition::fade(SCENE_FADE_SECONDS));
}

void GameOverLayer::onEnterTransitionDidFinish() {
    PopupLayer::onEnterTransitionDidFinish();
    listenToServices();
}

void GameOverLayer::onExitTransitionDidStart() {
    // Stops listening before the base class handles the exit, the reverse of the order on
    // entering.
    stopListeningToServices();
    PopupLayer::onExitTransitionDidStart();
}

}  // namespace com::kolta::deepfin
