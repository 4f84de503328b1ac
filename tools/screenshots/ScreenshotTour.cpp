#include "ScreenshotTour.h"

#include "data/GameData.h"
#include "engine/platform/Director.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "game/GameConstants.h"
#include "game/hints/FirstGameHints.h"
#include "game/layer/GameLayer.h"
#include "gesture/StrokeSynthesizer.h"
#include "screens/MenuLayer.h"
#include "screens/PracticeLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PausePopupLayer.h"
#include "screens/shop/ShopLayer.h"

#include <random>

namespace com::kolta::deepfin {
namespace {

// Long enough for any fade between scenes and the entry animations of a screen.
constexpr float SCREEN_SETTLE_SECONDS = 1.5f;
constexpr float SCENE_CHANGE_LIMIT = 5.0f;
constexpr float SLIDE_SECONDS = 0.6f;
constexpr double STROKE_SIZE = 200.0;
// Sharks that must be swimming for the busy shot, and how long a game may take to send them.
constexpr size_t BUSY_SHARKS = 3;
constexpr float BUSY_LIMIT = 20.0f;
constexpr float TORPEDO_FLIGHT_LIMIT = 1.5f;
// The first shark comes half-way to the diver well within this after the countdown.
constexpr float HINT_LIMIT = 12.0f;
constexpr float HINT_SETTLE_SECONDS = 0.5f;
// Into the bomb button's 1.5 s cool-down, with the torpedo on its way.
constexpr float COOLDOWN_SHOT_DELAY = 0.5f;
// A shark reaching an idle diver takes well under this.
constexpr float CONTINUE_LIMIT = 40.0f;
constexpr float RING_PART_SECONDS = 1.2f;
constexpr float GAME_OVER_LIMIT = 6.0f;
constexpr float SCORE_COUNT_SECONDS = 2.5f;

template <typename Layer>
Layer* runningLayer(TourDriver& tour) {
    const auto& children = tour.scene().getChildren();
    return children.empty() ? nullptr : dynamic_cast<Layer*>(children.front().get());
}

// The running menu's part `get` (one of its named buttons); throws TourError naming `what` without it.
engine::Node& menuPart(TourDriver& tour, engine::ui::Button* (MenuLayer::*get)() const,
                       const std::string& what) {
    auto* menu = runningLayer<MenuLayer>(tour);
    return TourDriver::part(menu ? (menu->*get)() : nullptr, what);
}

template <typename Layer>
Layer& waitForScreen(TourDriver& tour, const std::string& what) {
    tour.waitUntil([&tour] { return runningLayer<Layer>(tour) != nullptr; }, SCENE_CHANGE_LIMIT, what);
    tour.wait(SCREEN_SETTLE_SECONDS);
    return *runningLayer<Layer>(tour);
}

// A stroke of `symbol` in the middle of the drawing area, clear of the diver, the HUD and the board.
DollarRecognizer::Path2D strokeOf(const std::string& symbol, std::mt19937& rng) {
    const engine::Size v = engine::Director::instance().getVisibleSize();
    StrokeStyle style;
    style.size = STROKE_SIZE;
    style.centre = {v.width * 0.55, v.height * 0.55};
    return synthesizeStroke(symbol, style, rng);
}

void drawWhole(TourDriver& tour, const std::string& symbol, std::mt19937& rng) {
    tour.beginStroke(strokeOf(symbol, rng), 1);
    tour.finishStroke();
}

void menuWithSwitches(TourDriver& tour) {
    auto& menu = waitForScreen<MenuLayer>(tour, "the menu");
    if (!menu.getSettingsButton())
        throw TourError("the menu has no settings button");
    tour.tap(*menu.getSettingsButton());
    tour.wait(SLIDE_SECONDS);
    tour.shoot("menu_switches_open.png");
}

// The settings screen through the third item the settings button slid out, and back with its close button.
void settingsScreen(TourDriver& tour) {
    auto* menu = runningLayer<MenuLayer>(tour);
    if (!menu || !menu->getMoreSettingsItem())
        throw TourError("the menu has no way to the settings screen");
    tour.tap(*menu->getMoreSettingsItem());
    auto& settings = waitForScreen<SettingsLayer>(tour, "the settings screen");
    tour.shoot("settings.png");
    if (!settings.getCloseButton())
        throw TourError("the settings screen has no close button");
    tour.tap(*settings.getCloseButton());
    waitForScreen<MenuLayer>(tour, "the menu after the settings");
}

// A stroke of `symbol` drawn in the middle of the practice box.
DollarRecognizer::Path2D practiceStroke(const PracticeLayer& practice, const std::string& symbol,
                                        std::mt19937& rng) {
    const engine::Rect box = practice.drawingBox();
    StrokeStyle style;
    style.size = box.size.height * 0.7;
    style.centre = {box.midX(), box.midY()};
    return synthesizeStroke(symbol, style, rng);
}

// The practice screen: a V drawn and kept, then drawn again, so the shot shows the reading and the kept
// stroke; back with the close button.
void practiceScreen(TourDriver& tour, std::mt19937& rng) {
    auto* menu = runningLayer<MenuLayer>(tour);
    if (!menu || !menu->getPracticeButton())
        throw TourError("the menu has no practice button");
    tour.tap(*menu->getPracticeButton());
    auto& practice = waitForScreen<PracticeLayer>(tour, "the practice screen");
    tour.beginStroke(practiceStroke(practice, "V", rng), 1);
    tour.finishStroke();
    if (!practice.canKeep())
        throw TourError("the practice stroke cannot be kept");
    tour.tap(*practice.getKeepButton());
    tour.beginStroke(practiceStroke(practice, "V", rng), 1);
    tour.finishStroke();
    tour.shoot("practice.png");
    tour.tap(*practice.getCloseButton());
    waitForScreen<MenuLayer>(tour, "the menu after the practice");
}

GameLayer& tutorial(TourDriver& tour, std::mt19937& rng) {
    tour.tap(menuPart(tour, &MenuLayer::getPlayButton, "play button"));
    auto& game = waitForScreen<GameLayer>(tour, "the game");
    if (game.session().isTutorialDone())
        throw TourError("the tutorial did not start on a fresh data directory");
    tour.shoot("tutorial_step.png");
    const char* const steps[] = {"V", "M", "W"};
    for (const char* symbol : steps) {
        const int step = game.tutorial().step();
        drawWhole(tour, symbol, rng);
        tour.waitUntil([&game, step] { return game.tutorial().step() > step; }, SCENE_CHANGE_LIMIT,
                       std::string("the tutorial step after ") + symbol);
        tour.wait(SCREEN_SETTLE_SECONDS);
    }
    return game;
}

// The first hint of the first game after the tutorial, once its banner has faded in.
void firstHint(TourDriver& tour, GameLayer& game) {
    FirstGameHints* hints = nullptr;
    for (const auto& child : game.getChildren())
        if (auto* found = dynamic_cast<FirstGameHints*>(child.get()))
            hints = found;
    if (!hints)
        throw TourError("the game has no hints");
    tour.waitUntil([hints] { return hints->banner() != nullptr; }, HINT_LIMIT, "the first hint");
    tour.wait(HINT_SETTLE_SECONDS);
    tour.shoot("hint.png");
}

// Several sharks, an ice bomb fired at the closest (its button's cool-down running), then the frozen
// shark under its ice with a stroke half drawn.
void busyGame(TourDriver& tour, GameLayer& game, std::mt19937& rng) {
    tour.waitUntil([&game] { return game.sharks().all().size() >= BUSY_SHARKS; }, BUSY_LIMIT, "a busy sea");
    engine::Node* ice = game.bombButton(BombKind::Ice);
    if (!ice || !ice->isVisible())
        throw TourError("no ice bomb on the item board");
    const int iceBefore = game.playerData().bombs(BombKind::Ice);
    tour.tap(*ice);
    if (game.playerData().bombs(BombKind::Ice) >= iceBefore)
        throw TourError("the ice bomb did not launch");
    tour.wait(COOLDOWN_SHOT_DELAY);
    tour.shoot("item_board_cooldown.png");
    tour.waitUntil(
        [&game] {
            for (const auto& shark : game.sharks().all())
                if (shark->getState() == SharkState::Frozen)
                    return true;
            return false;
        },
        TORPEDO_FLIGHT_LIMIT, "a frozen shark");
    const auto stroke = strokeOf("W", rng);
    tour.beginStroke(stroke, stroke.size() * 2 / 3);
    tour.shoot("game_busy.png");
    tour.finishStroke();
}

void pausePopup(TourDriver& tour, GameLayer& game) {
    engine::Node* pause = game.pauseButton();
    if (!pause)
        throw TourError("no pause button");
    tour.tap(*pause);
    tour.wait(SLIDE_SECONDS);
    auto* popup = dynamic_cast<PausePopupLayer*>(game.pausePopup());
    if (!popup)
        throw TourError("the pause popup did not open");
    tour.shoot("pause.png");
    tour.tap(TourDriver::part(popup->getResumeItem(), "resume button"));
    tour.waitUntil([&game] { return !game.pausePopup(); }, SCENE_CHANGE_LIMIT, "the pause popup to close");
}

// The diver is left alone until a shark reaches him.
void continueOffer(TourDriver& tour, GameLayer& game) {
    if (game.playerData().coins() < GameLayer::CONTINUE_PRICE)
        throw TourError("too few coins for the continue offer");
    HelpPopupLayer* offer = nullptr;
    tour.waitUntil(
        [&game, &offer] {
            offer = dynamic_cast<HelpPopupLayer*>(game.continuePopup());
            return offer && offer->isOfferShown() && offer->isVisible();
        },
        CONTINUE_LIMIT, "the continue offer");
    tour.wait(RING_PART_SECONDS);
    tour.shoot("continue_offer.png");
}

void gameOverWithShareMenu(TourDriver& tour, GameLayer& game) {
    tour.waitUntil([&game] { return game.gameOverPopup() != nullptr; }, GAME_OVER_LIMIT,
                   "the game-over popup");
    tour.wait(SCORE_COUNT_SECONDS);
    auto* popup = dynamic_cast<GameOverLayer*>(game.gameOverPopup());
    if (!popup)
        throw TourError("the game-over popup is of another kind");
    tour.tap(TourDriver::part(popup->getShareButton(), "share button"));
    tour.wait(GameOverLayer::SHARE_FAN_SECONDS + 0.1f);
    tour.shoot("game_over_share_open.png");
    tour.tap(TourDriver::part(popup->getHomeButton(), "home button"));
}

// The records screen through the trophy, with the game just played among the ten best.
void recordsScreen(TourDriver& tour) {
    waitForScreen<MenuLayer>(tour, "the menu after the game");
    tour.tap(menuPart(tour, &MenuLayer::getScoreButton, "records button"));
    auto& records = waitForScreen<RecordsLayer>(tour, "the records screen");
    tour.shoot("records.png");
    if (!records.getCloseButton())
        throw TourError("the records screen has no close button");
    tour.tap(*records.getCloseButton());
}

void shopTabs(TourDriver& tour) {
    waitForScreen<MenuLayer>(tour, "the menu after the game");
    tour.tap(menuPart(tour, &MenuLayer::getStoreButton, "store button"));
    waitForScreen<ShopLayer>(tour, "the shop");
    tour.shoot("shop_weapons.png");
    engine::Node* tab = engine::findByName(&tour.scene(), "btn_getcoin");
    if (!tab)
        throw TourError("no Get Coin tab");
    tour.tap(*tab);
    tour.wait(SCREEN_SETTLE_SECONDS);
    tour.shoot("shop_getcoin.png");
}

}  // namespace

void runScreenshotTour(TourDriver& tour, uint32_t seed) {
    std::mt19937 rng(seed);
    tour.shoot("splash.png");
    menuWithSwitches(tour);
    settingsScreen(tour);
    practiceScreen(tour, rng);
    GameLayer& game = tutorial(tour, rng);
    firstHint(tour, game);
    busyGame(tour, game, rng);
    pausePopup(tour, game);
    continueOffer(tour, game);
    gameOverWithShareMenu(tour, game);
    recordsScreen(tour);
    shopTabs(tour);
}

}  // namespace com::kolta::deepfin
