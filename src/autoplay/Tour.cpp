/*
 * Walks a fixed route through the screens, driven by update(): a change of the scene's first child
 * counts as arriving at a screen, and after a wait the handler for that screen makes its next tap.
 * The next action follows from the visited, purchase and stroke flags rather than from a step
 * list, so a tap without effect is tried again. Games run outside this code; gameStarted(),
 * gameOver() and pressedOnGameOver() report them and share the log and the pressedHere flag with
 * update().
 */
#include "autoplay/Tour.h"

#include "autoplay/SceneLookup.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gesture/StrokeSynthesizer.h"
#include "screens/MenuLayer.h"
#include "screens/PracticeLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopParts.h"

#include <charconv>

namespace com::kolta::deepfin {
namespace {

// Long enough for the fade into a screen and its entry animations.
constexpr float LOOK_TIME = 1.5f;
constexpr float RETRY_INTERVAL = 1.0f;
constexpr int GAMES_BEFORE_HOME = 2;

// Reads the number at the start of the text: "250 x" gives 250. A missing label, or text that does
// not start with a number, gives 0.
int shownNumber(const engine::Label* label) {
    if (!label)
        return 0;
    const std::string& text = label->getString();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

Tour::Tour(const PlayerData& player, Tap tap, Touch touch, uint32_t seed)
    : tap(std::move(tap)), touch(std::move(touch)), player(player), rng(seed) {}

void Tour::enter(const char* step) {
    log.steps.emplace_back(step);
    pressedHere = false;
    lookWait = LOOK_TIME;
}

void Tour::gameStarted() {
    // Forgetting the last screen makes the next one after the game count as an arrival.
    screen = nullptr;
    gamesStarted += 1;
    enter("game");
}

void Tour::gameOver() {
    gamesOver += 1;
    enter("game_over");
}

bool Tour::leavesForHome() const {
    // gameOver() has to be reported first: the first popup makes the count 1 (replay), the second
    // 2 (home).
    return gamesOver >= GAMES_BEFORE_HOME;
}

void Tour::pressedOnGameOver() {
    if (pressedHere)
        return;
    log.steps.emplace_back(gamesOver >= GAMES_BEFORE_HOME ? "home" : "replay");
    pressedHere = true;
}

bool Tour::arrive(engine::Node* next) {
    if (screen.get() == next)
        return false;
    // The reference keeps the old node alive, so a new screen cannot reuse its address and be
    // mistaken for it.
    screen = engine::Ref<engine::Node>(next);
    return true;
}

void Tour::update(engine::Scene& scene, float dt) {
    engine::Node* front = scene.getChildren().empty() ? nullptr : scene.getChildren().front().get();
    auto* menu = dynamic_cast<MenuLayer*>(front);
    auto* shop = dynamic_cast<ShopLayer*>(front);
    auto* practice = dynamic_cast<PracticeLayer*>(front);
    auto* other = dynamic_cast<SubScreenLayer*>(front);
    if (arrive(front)) {
        if (menu) {
            enter("menu");
            log.menuCoins.push_back(shownNumber(menu->getCoinLabel()));
        } else if (shop) {
            enter("shop");
            // Visited flags are set on arrival, not on the press, so the menu repeats a press that
            // led nowhere.
            shopVisited = true;
        } else if (practice) {
            enter("practice");
            practiceVisited = true;
        } else if (dynamic_cast<RecordsLayer*>(front)) {
            enter("records");
            recordsVisited = true;
        } else if (dynamic_cast<SettingsLayer*>(front)) {
            enter("settings");
            settingsVisited = true;
        }
    }
    lookWait -= dt;
    if (lookWait > 0)
        return;
    // Set before the handlers run, because onPractice() and buySlowBomb() may replace it with the
    // longer LOOK_TIME.
    lookWait = RETRY_INTERVAL;
    if (menu)
        onMenu(*menu);
    else if (shop)
        onShop(*shop);
    else if (practice)
        onPractice(*practice);
    else if (other)
        press(other->getCloseButton(), "close");
}

void Tour::press(engine::Node* button, const char* step) {
    if (!button || !shownOnScreen(button))
        return;
    tap(tapPoint(*button));
    if (!pressedHere)
        log.steps.emplace_back(step);
    pressedHere = true;
}

// The first unmet condition picks the button, so each return to the menu moves one stop further;
// with every flag set, nothing is pressed. Opening the settings items uses a bare tap, which
// leaves pressedHere false for the "more_settings" step.
void Tour::onMenu(MenuLayer& menu) {
    if (gamesStarted == 0)
        press(menu.getPlayButton(), "play");
    else if (!shopVisited)
        press(menu.getStoreButton(), "store");
    else if (!recordsVisited)
        press(menu.getScoreButton(), "trophy");
    else if (!practiceVisited)
        press(menu.getPracticeButton(), "practice_button");
    else if (!settingsVisited && !shownOnScreen(menu.getMoreSettingsItem()))
        tap(tapPoint(*menu.getSettingsButton()));
    else if (!settingsVisited)
        press(menu.getMoreSettingsItem(), "more_settings");
}

// Draws a V across the middle of the box in one go, keeps it, then leaves.
void Tour::onPractice(PracticeLayer& practice) {
    if (strokeKept) {
        press(practice.getCloseButton(), "close");
        return;
    }
    const engine::Rect box = practice.drawingBox();
    StrokeStyle style;
    style.size = box.size.height * 0.7;
    style.centre = {box.midX(), box.midY()};
    const DollarRecognizer::Path2D points = synthesizeStroke("V", style, rng);
    const auto at = [](const DollarRecognizer::Point2D& p) {
        return engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y));
    };
    touch(engine::TouchPhase::Began, at(points.front()));
    for (size_t i = 1; i < points.size(); ++i)
        touch(engine::TouchPhase::Moved, at(points[i]));
    // The whole stroke is delivered within this call, and canKeep() is asked straight after it.
    touch(engine::TouchPhase::Ended, at(points.back()));
    if (!practice.canKeep() || !shownOnScreen(practice.getKeepButton()))
        return;
    tap(tapPoint(*practice.getKeepButton()));
    // canKeep() turning false after the tap is taken as proof that the stroke was kept; otherwise
    // a new one is drawn after the wait.
    strokeKept = !practice.canKeep();
    if (strokeKept)
        log.steps.emplace_back("keep");
    lookWait = LOOK_TIME;
}

void Tour::onShop(ShopLayer& shop) {
    if (!purchaseDone)
        buySlowBomb(shop);
    else
        press(shop.getCloseButton(), "close");
}

// The labels say whether the balance covers the price; the player data says whether the buy happened.
void Tour::buySlowBomb(ShopLayer& shop) {
    engine::ui::Button* buy = shop.getBuyButton(BombKind::Slow);
    const int price = readNumber(shop.getPriceText(BombKind::Slow));
    const int balance = readNumber(shop.getBalanceText());
    // Without a usable offer the purchase counts as done, so onShop() goes on to close: price 100
    // with balance 80 logs no "buy" and leaves the recorded figures at 0.
    if (!buy || price <= 0 || balance < price || !shownOnScreen(buy)) {
        purchaseDone = true;
        return;
    }
    // Read before the tap, since the comparison below needs the values from before the purchase.
    const int coins = player.coins();
    const int slow = player.bombs(BombKind::Slow);
    tap(tapPoint(*buy));
    // Nothing changed, so purchaseDone stays false and the next try reads the labels again.
    if (player.coins() == coins && player.bombs(BombKind::Slow) == slow)
        return;
    purchaseDone = true;
    log.steps.emplace_back("buy");
    log.priceShown = price;
    log.balanceShown = balance;
    log.coinsBefore = coins;
    log.coinsAfter = player.coins();
    log.slowBefore = slow;
    log.slowAfter = player.bombs(BombKind::Slow);
    lookWait = LOOK_TIME;
}

}  // namespace com::kolta::deepfin
