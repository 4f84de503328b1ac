#include "autoplay/AutoPlayer.h"

#include "autoplay/SceneLookup.h"
#include "autoplay/StrokePlanner.h"
#include "engine/base/VisibleArea.h"
#include "engine/platform/Director.h"
#include "game/BombCatalogue.h"
#include "game/GameConstants.h"
#include "game/objects/Treasure.h"
#include "gesture/StrokeSynthesizer.h"
#include "screens/MenuLayer.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/HelpPopupLayer.h"

namespace com::kolta::deepfin {

namespace {

constexpr int STROKE_FINGER = 0;
constexpr int TAP_FINGER = 1;
constexpr float GAME_OVER_READING_TIME = 1.5f;
constexpr float RETRY_INTERVAL = 1.0f;
constexpr float BOMB_INTERVAL = 2.0f;
constexpr float BOMB_REACH = 700.0f;
constexpr int BOMB_CROWD = 3;
// A shark this close to the diver is bombed whatever the crowd.
constexpr float DANGER_REACH = 300.0f;
constexpr float DIVE_WINDOW = 0.8f;
// A player's pause between strokes, seconds, and the touch samples a stroke advances per frame
// (the synthesizer's samples are 1/60 s apart at a natural drawing speed).
constexpr double THINK_TIME_MIN = 0.4;
constexpr double THINK_TIME_MAX = 1.2;
constexpr double PACE_MIN = 0.7;
constexpr double PACE_MAX = 1.5;
// A symbol is drawn once its shark has swum this far onto the screen.
constexpr float SHARK_SEEN_INSET = 120.0f;
// The stroke box keeps clear of the item board below and the pause button above.
constexpr float STROKE_AREA_BOTTOM = 130.0f;
constexpr float STROKE_AREA_TOP_MARGIN = 110.0f;
constexpr float STROKE_AREA_SIDE_MARGIN = 20.0f;

// A shark with a symbol to draw, swum far enough onto the screen.
bool drawable(Shark& shark) {
    const float seenEdge = engine::visibleSize().width - SHARK_SEEN_INSET;
    return !shark.getCurrentSymbol().empty() && shark.getState() != SharkState::Dead && shark.isRunning() &&
           shark.getPositionX() <= seenEdge;
}

// The tutorial takes any stroke as its current step, so only that step's shark is drawn at: a stroke
// at another would slash that one out of turn and leave its step without a shark to draw at.
// In play, the drawable shark closest to the diver.
Shark* nextTarget(const GameLayer& layer) {
    const auto& sharks = layer.sharks().all();
    if (!layer.session().isTutorialDone()) {
        const auto step = static_cast<size_t>(layer.tutorial().step());
        return step < sharks.size() && drawable(*sharks[step]) ? sharks[step].get() : nullptr;
    }
    Shark* target = nullptr;
    for (const auto& shark : sharks)
        if (drawable(*shark) && (!target || shark->getPositionX() < target->getPositionX()))
            target = shark.get();
    return target;
}

}  // namespace

AutoPlayer::AutoPlayer(const PlayerData& player, uint32_t seed, AutoplayMode mode)
    : rng(seed), player(player) {
    if (mode == AutoplayMode::Tour)
        tour.emplace(
            player, [this](engine::Vec2 at) { tap(at); },
            [this](engine::TouchPhase phase, engine::Vec2 at) { touch(phase, at); }, seed);
}

// The scheduler does not own its targets.
AutoPlayer::~AutoPlayer() {
    stop();
}

void AutoPlayer::start() {
    engine::Director::instance().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
}

void AutoPlayer::stop() {
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
}

double AutoPlayer::uniform(double low, double high) {
    return com::kolta::randomBetween(rng, low, high);
}

AutoplayStats AutoPlayer::summary() const {
    AutoplayStats result = stats;
    if (game) {
        result.sharksSpawned += game->session().spawnCount();
        if (!scoreRecorded)
            addGameResult(result);
    }
    if (tour)
        result.tour = tour->record();
    return result;
}

void AutoPlayer::update(float dt) {
    auto* scene = engine::Director::instance().getRunningScene();
    GameLayer* current = GameLayer::inScene(scene);
    if (current != game.get())
        noticeGame(current);
    if (!game) {
        if (scene && tour)
            tour->update(*scene, dt);
        else if (scene)
            pressPlayOnTheMenu(*scene, dt);
        return;
    }
    watchPearl(*game, dt);
    if (!stroke.empty()) {
        continueStroke();
        return;
    }
    if (handlePopups(*game, dt))
        return;
    bombWait -= dt;
    idle -= dt;
    if (idle > 0)
        return;
    if (tryBomb(*game) || tryDive(*game))
        return;
    tryStroke(*game);
}

// On the main menu (the only screen with the play button) the player looks for a moment, then plays.
void AutoPlayer::pressPlayOnTheMenu(engine::Scene& scene, float dt) {
    auto* menu =
        scene.getChildren().empty() ? nullptr : dynamic_cast<MenuLayer*>(scene.getChildren().front().get());
    engine::Node* play = menu ? menu->getPlayButton() : nullptr;
    if (!play || !shownOnScreen(play)) {
        menuWait = GAME_OVER_READING_TIME;
        return;
    }
    menuWait -= dt;
    if (menuWait > 0)
        return;
    menuWait = RETRY_INTERVAL;
    tap(tapPoint(*play));
}

void AutoPlayer::noticeGame(GameLayer* next) {
    if (game)
        finishGame();
    game = engine::Ref<GameLayer>(next);
    stroke.clear();
    if (!game)
        return;
    stats.games += 1;
    if (tour)
        tour->gameStarted();
    scoreRecorded = false;
    continuedThisGame = false;
    gameOverWait = GAME_OVER_READING_TIME;
    idle = 0;
    pearlWasOpen = false;
    pearlWasVisible = true;
}

void AutoPlayer::finishGame() {
    stats.sharksSpawned += game->session().spawnCount();
    if (!scoreRecorded)
        addGameResult(stats);
    scoreRecorded = true;
}

// The per-game counters are read before the next game clears them.
void AutoPlayer::addGameResult(AutoplayStats& into) const {
    const GameTally& data = player.tally();
    into.scores.push_back(data.score);
    into.coinsCollected += data.coinsCollected;
}

bool AutoPlayer::handlePopups(GameLayer& layer, float dt) {
    if (auto* over = layer.gameOverPopup()) {
        if (!scoreRecorded) {
            addGameResult(stats);
            scoreRecorded = true;
            if (tour)
                tour->gameOver();
        }
        gameOverWait -= dt;
        if (gameOverWait > 0)
            return true;
        gameOverWait = RETRY_INTERVAL;
        auto* popup = dynamic_cast<GameOverLayer*>(over);
        engine::Node* button = !popup                          ? nullptr
                               : tour && tour->leavesForHome() ? popup->getHomeButton()
                                                               : popup->getReplayButton();
        if (button) {
            tap(tapPoint(*button));
            if (tour)
                tour->pressedOnGameOver();
        }
        return true;
    }
    auto* offer = dynamic_cast<HelpPopupLayer*>(layer.continuePopup());
    if (layer.session().state() != GameState::Frozen || !layer.session().isTutorialDone())
        return false;
    // The tour lets the offer run out so that each of its games ends.
    if (!offer || continuedThisGame || tour)
        return true;
    // The scuba button shows once the offer starts.
    auto* scuba = offer->scubaButton();
    if (!scuba || !shownOnScreen(scuba))
        return true;
    const int coins = player.coins();
    tap(tapPoint(*scuba));
    if (player.coins() < coins)
        stats.continues += 1;
    continuedThisGame = true;
    return true;
}

void AutoPlayer::watchPearl(GameLayer& layer, float dt) {
    auto* pearl = layer.pearl();
    if (!pearl)
        return;
    if (pearlWasVisible && !pearl->isVisible())
        stats.pearlRewards += 1;
    pearlWasVisible = pearl->isVisible();
    pearlOpenFor = pearl->isOpen() ? (pearlWasOpen ? pearlOpenFor + dt : 0) : 0;
    pearlWasOpen = pearl->isOpen();
}

bool AutoPlayer::tryBomb(GameLayer& layer) {
    if (!layer.session().isTutorialDone() || layer.session().state() != GameState::Running || bombWait > 0)
        return false;
    const float diverX = layer.diver() ? layer.diver()->getPositionX() : 0;
    long close = 0;
    bool danger = false;
    for (const auto& shark : layer.sharks().all()) {
        if (!shark->canBeAffectedByItem())
            continue;
        close += shark->getPositionX() < diverX + BOMB_REACH;
        danger = danger || shark->getPositionX() < diverX + DANGER_REACH;
    }
    if (close < BOMB_CROWD && !danger)
        return false;
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        auto* button = layer.bombButton(bomb.kind);
        const int before = player.bombs(bomb.kind);
        if (!button || before < 1 || !shownOnScreen(button))
            continue;
        tap(tapPoint(*button));
        if (player.bombs(bomb.kind) >= before)
            continue;
        stats.bombsUsed += 1;
        stats.bombsUsedByKind[bombIndex(bomb.kind)] += 1;
        bombWait = BOMB_INTERVAL;
        return true;
    }
    return false;
}

bool AutoPlayer::tryDive(GameLayer& layer) {
    auto* pearl = layer.pearl();
    auto* player = layer.diver();
    // The tour leaves the pearl alone, so its coins and bombs come from the sharks and the shop only.
    if (tour || !pearl || !player || layer.session().state() != GameState::Running ||
        !layer.session().isDiverReady())
        return false;
    if (!pearl->isOpen() || !pearl->isVisible() || pearlOpenFor > DIVE_WINDOW)
        return false;
    tap(player->getPosition() + engine::Vec2(0, player->getContentSize().height * 0.5f));
    return true;
}

bool AutoPlayer::tryStroke(GameLayer& layer) {
    const engine::Size v = engine::visibleSize();
    Shark* target = nextTarget(layer);
    if (!target)
        return false;
    const float left = layer.strokeAreaLeft() + STROKE_AREA_SIDE_MARGIN;
    const engine::Rect area(
        {left, STROKE_AREA_BOTTOM},
        {v.width - STROKE_AREA_SIDE_MARGIN - left, v.height - STROKE_AREA_TOP_MARGIN - STROKE_AREA_BOTTOM});
    meant = target->getCurrentSymbol();
    stroke = planStroke(meant, area, rng);
    if (stroke.empty())
        return false;
    delivered = 0;
    carry = 0;
    pace = uniform(PACE_MIN, PACE_MAX);
    return true;
}

void AutoPlayer::continueStroke() {
    auto point = [this](size_t i) {
        return engine::Vec2(static_cast<float>(stroke[i].x), static_cast<float>(stroke[i].y));
    };
    if (delivered == 0) {
        touch(engine::TouchPhase::Began, point(0));
        delivered = 1;
        return;
    }
    carry += pace;
    for (; carry >= 1 && delivered < stroke.size(); carry -= 1)
        touch(engine::TouchPhase::Moved, point(delivered++));
    if (delivered < stroke.size())
        return;
    touch(engine::TouchPhase::Ended, point(stroke.size() - 1));
    stats.strokes += 1;
    // The game's own recognition of this stroke; recognizing it again here would double the cost.
    if (game && game->strokes().lastSymbol() == meant)
        stats.recognizedRight += 1;
    stroke.clear();
    idle = static_cast<float>(uniform(THINK_TIME_MIN, THINK_TIME_MAX));
}

void AutoPlayer::tap(engine::Vec2 at) {
    auto& dispatcher = engine::Director::instance().getEventDispatcher();
    dispatcher.dispatchTouch(engine::TouchPhase::Began, TAP_FINGER, at);
    dispatcher.dispatchTouch(engine::TouchPhase::Ended, TAP_FINGER, at);
}

void AutoPlayer::touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Director::instance().getEventDispatcher().dispatchTouch(phase, STROKE_FINGER, at);
}

}  // namespace com::kolta::deepfin
