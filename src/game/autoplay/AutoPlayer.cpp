/*
 * Plays the game through synthetic touches and counts what happens for a summary. The scheduler
 * calls update() each frame; it compares the running scene's first child with the known game, then
 * either presses play on the menu or goes through a fixed order: pearl watch, stroke in progress,
 * popups, a bomb or a dive, and last a new stroke. A stroke is planned in one frame and delivered
 * over the following ones, with its progress kept in members. The scheduler's callback holds a
 * plain pointer, so stop() must run before the object goes.
 */
#include "game/autoplay/AutoPlayer.h"

#include "data/GameData.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "game/GameConstants.h"
#include "game/autoplay/StrokePlanner.h"
#include "game/objects/Treasure.h"
#include "gesture/StrokeSynthesizer.h"

#include <filesystem>

namespace com::kolta::deepfin {

namespace {

// Separate finger ids keep a tap apart from the touch of a stroke.
constexpr int STROKE_FINGER = 0;
constexpr int TAP_FINGER = 1;
// Seconds the menu or the game over popup is left alone before the first tap; repeats come
// RETRY_INTERVAL apart.
constexpr float GAME_OVER_READING_TIME = 1.5f;
constexpr float RETRY_INTERVAL = 1.0f;
constexpr float BOMB_INTERVAL = 2.0f;
// Points ahead of the diver within which sharks count towards BOMB_CROWD.
constexpr float BOMB_REACH = 700.0f;
constexpr int BOMB_CROWD = 3;
// A shark this close to the diver is bombed whatever the crowd.
constexpr float DANGER_REACH = 300.0f;
// Longest time, in seconds, the pearl may have been open for a dive still to start.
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
const int BOMB_TYPES[] = {ITEM_SLOW, ITEM_ICE, ITEM_TOXIC, ITEM_ELECTRIC};
constexpr int FIRST_BOMB_BUTTON_TAG = 13;
constexpr int CONTINUE_MENU_TAG = 3;
const char* const MENU_PLAY_PICTURE = "btn_play_on.png";

// A node's position is in its parent's space, so the parent converts it. The result is a centre
// only for nodes positioned by their centre.
engine::Vec2 worldCentre(engine::Node* node) {
    auto* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// isVisible() is asked of each ancestor too, so a button inside a hidden menu does not count as
// shown.
bool shownOnScreen(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The node below `root` whose picture file is `picture`.
engine::Node* findPicture(engine::Node* root, const std::string& picture) {
    // Searches depth first: a child is tested before its own subtree, and `root` itself is not
    // tested. Just the file name is compared, so the picture's folder does not matter.
    for (const auto& child : root->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (sprite && sprite->getTexture() &&
            std::filesystem::path(sprite->getTexture()->getPath()).filename() == picture)
            return sprite;
        if (auto* found = findPicture(child.get(), picture))
            return found;
    }
    return nullptr;
}

// Returns a reference into GameData, so reading it again after a tap gives the new stock. A type
// without a case lands on electric.
int& bombCount(int type) {
    auto* data = GameData::getInstance();
    switch (type) {
        case ITEM_SLOW:
            return data->slowCount;
        case ITEM_ICE:
            return data->iceCount;
        case ITEM_TOXIC:
            return data->toxicCount;
        default:
            return data->electricCount;
    }
}

engine::Ref<AutoPlayer>& processPlayer() {
    static engine::Ref<AutoPlayer> player;
    return player;
}

}  // namespace

AutoPlayer::AutoPlayer(uint32_t seed) : rng(seed) {}

// The scheduler does not own its targets.
AutoPlayer::~AutoPlayer() { stop(); }

// `this` is also the key by which stop() finds the entry again.
void AutoPlayer::start() {
    engine::Director::instance().getScheduler().scheduleUpdate([this](float dt) { update(dt); }, this);
}

void AutoPlayer::stop() {
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
}

// Draws from the same generator as planStroke(), so one seed fixes both. For 0.4 to 1.2 a unit
// draw of 0.5 gives 0.8.
double AutoPlayer::uniform(double low, double high) {
    return low + (high - low) * com::kolta::randomUnit(rng);
}

// Adds the running game's figures to a copy, so asking in mid-game leaves the totals alone and
// finishGame() can add them later. scoreRecorded keeps a score out when the game over popup has
// already recorded it.
AutoplayStats AutoPlayer::summary() const {
    AutoplayStats result = stats;
    if (game) {
        result.sharksSpawned += game->getSpawnCount();
        if (!scoreRecorded)
            result.scores.push_back(GameData::getInstance()->score);
    }
    return result;
}

void AutoPlayer::update(float dt) {
    auto* scene = engine::Director::instance().getRunningScene();
    GameLayer* current = nullptr;
    if (scene && !scene->getChildren().empty())
        current = dynamic_cast<GameLayer*>(scene->getChildren().front().get());
    if (current != game.get())
        noticeGame(current);
    if (!game) {
        if (scene)
            pressPlayOnTheMenu(*scene, dt);
        return;
    }
    // Comes before the early returns, so a change of the pearl is also seen during a stroke or a
    // popup.
    watchPearl(*game, dt);
    if (!stroke.empty()) {
        continueStroke();
        return;
    }
    if (handlePopups(*game, dt))
        return;
    // Both waits stand still on frames taken by a stroke or a popup.
    bombWait -= dt;
    idle -= dt;
    if (idle > 0)
        return;
    // A bomb or a dive uses up this frame but sets no idle time, so a stroke may begin on the next
    // one.
    if (tryBomb(*game) || tryDive(*game))
        return;
    tryStroke(*game);
}

// On the main menu (the only screen with the play button) the player looks for a moment, then plays.
void AutoPlayer::pressPlayOnTheMenu(engine::Scene& scene, float dt) {
    auto* play = findPicture(&scene, MENU_PLAY_PICTURE);
    if (!play || !shownOnScreen(play)) {
        // Refilled while the button is hidden, so each return to the menu gets the full wait.
        menuWait = GAME_OVER_READING_TIME;
        return;
    }
    menuWait -= dt;
    if (menuWait > 0)
        return;
    menuWait = RETRY_INTERVAL;
    tap(worldCentre(play));
}

// `next` is null when the player has left the game. The old game is closed first, because
// finishGame() still reads it through `game`.
void AutoPlayer::noticeGame(GameLayer* next) {
    if (game)
        finishGame();
    game = next;
    stroke.clear();
    if (!game)
        return;
    stats.games += 1;
    scoreRecorded = false;
    continuedThisGame = false;
    gameOverWait = GAME_OVER_READING_TIME;
    idle = 0;
    pearlWasOpen = false;
    pearlWasVisible = true;
}

void AutoPlayer::finishGame() {
    stats.sharksSpawned += game->getSpawnCount();
    if (!scoreRecorded)
        stats.scores.push_back(GameData::getInstance()->score);
    scoreRecorded = true;
}

// True means the frame is used up, which keeps bombs, dives and strokes from going out under a
// popup.
bool AutoPlayer::handlePopups(GameLayer& layer, float dt) {
    if (auto* over = layer.getChildByTag(GameLayer::TAG_GAME_OVER_POPUP)) {
        // The popup stays for many frames, and the flag makes the score go in once.
        if (!scoreRecorded) {
            stats.scores.push_back(GameData::getInstance()->score);
            scoreRecorded = true;
        }
        gameOverWait -= dt;
        if (gameOverWait > 0)
            return true;
        gameOverWait = RETRY_INTERVAL;
        if (auto* icon = findPicture(over, "img_replay.png"))
            tap(worldCentre(icon->getParent()));
        return true;
    }
    auto* offer = layer.getChildByTag(GameLayer::TAG_CONTINUE_POPUP);
    // While the tutorial is unfinished a frozen game still returns false here, so strokes keep
    // going out; bombs and dives check for a running game themselves.
    if (layer.getGameState() != GameLayer::GAME_FROZEN || !layer.isTutorialDone())
        return false;
    // Without an offer, or with one already answered in this game, the player just waits for the
    // game over popup.
    if (!offer || continuedThisGame)
        return true;
    // The scuba button is the only item of the offer's menu, shown once the offer starts.
    auto* menu = offer->getChildByTag(CONTINUE_MENU_TAG);
    if (!menu || menu->getChildrenCount() == 0 || !shownOnScreen(menu))
        return true;
    // The balance before the tap is compared with the one after it, and just a drop counts as a
    // continue. This relies on the tap being handled before dispatchTouch returns.
    const int coins = GameData::getInstance()->totalCoin;
    tap(worldCentre(menu->getChildren().front().get()));
    if (GameData::getInstance()->totalCoin < coins)
        stats.continues += 1;
    continuedThisGame = true;
    return true;
}

void AutoPlayer::watchPearl(GameLayer& layer, float dt) {
    auto* pearl = layer.getTreasure();
    if (!pearl)
        return;
    // A reward is counted on the frame the pearl goes from visible to hidden.
    if (pearlWasVisible && !pearl->isVisible())
        stats.pearlRewards += 1;
    pearlWasVisible = pearl->isVisible();
    // Needs pearlWasOpen from the previous frame, so that flag is updated afterwards. With frames
    // of 0.1 s an opening pearl reads 0, 0.1, 0.2 and falls back to 0 when it closes.
    pearlOpenFor = pearl->isOpen() ? (pearlWasOpen ? pearlOpenFor + dt : 0) : 0;
    pearlWasOpen = pearl->isOpen();
}

bool AutoPlayer::tryBomb(GameLayer& layer) {
    if (!layer.isTutorialDone() || layer.getGameState() != GameLayer::GAME_RUNNING || bombWait > 0)
        return false;
    const float diverX = layer.getPlayer() ? layer.getPlayer()->getPositionX() : 0;
    long close = 0;
    bool danger = false;
    for (const auto& shark : layer.getSharks()) {
        if (!shark->canBeAffectedByItem())
            continue;
        // The comparison adds 0 or 1. With the diver at x 200, sharks left of 900 count as close,
        // and one left of 500 is reason enough by itself.
        close += shark->getPositionX() < diverX + BOMB_REACH;
        danger = danger || shark->getPositionX() < diverX + DANGER_REACH;
    }
    if (close < BOMB_CROWD && !danger)
        return false;
    auto* menu = layer.getChildByTag(GameLayer::TAG_BOARD_MENU);
    if (!menu)
        return false;
    for (int type : BOMB_TYPES) {
        // Button tags follow the item constants: ITEM_SLOW gives 13, an item numbered one higher
        // gives 14.
        auto* button = menu->getChildByTag(FIRST_BOMB_BUTTON_TAG + type - ITEM_SLOW);
        const int before = bombCount(type);
        if (!button || before < 1 || !shownOnScreen(button))
            continue;
        tap(worldCentre(button));
        // An unchanged stock means the button did not take the tap, so the next kind is tried and
        // neither the count nor the wait changes.
        if (bombCount(type) >= before)
            continue;
        stats.bombsUsed += 1;
        bombWait = BOMB_INTERVAL;
        return true;
    }
    return false;
}

bool AutoPlayer::tryDive(GameLayer& layer) {
    auto* pearl = layer.getTreasure();
    auto* player = layer.getPlayer();
    if (!pearl || !player || layer.getGameState() != GameLayer::GAME_RUNNING || !layer.isDiverReady())
        return false;
    if (!pearl->isOpen() || !pearl->isVisible() || pearlOpenFor > DIVE_WINDOW)
        return false;
    tap(player->getPosition() + engine::Vec2(0, player->getContentSize().height * 0.5f));
    return true;
}

bool AutoPlayer::tryStroke(GameLayer& layer) {
    const engine::Size v = engine::Director::instance().getVisibleSize();
    Shark* target = nullptr;
    // Picks the leftmost living shark with a symbol. On a screen 1136 wide, sharks beyond x 1016
    // are still left alone.
    for (const auto& shark : layer.getSharks()) {
        if (shark->getCurrentSymbol().empty() || shark->getState() == STATE_DEAD || !shark->isRunning())
            continue;
        if (shark->getPositionX() > v.width - SHARK_SEEN_INSET)
            continue;
        if (!target || shark->getPositionX() < target->getPositionX())
            target = shark.get();
    }
    if (!target)
        return false;
    // With a stroke area starting at 300 on an 1136 by 640 screen, the box begins at x 320, y 130
    // and is 796 wide and 400 high.
    const float left = layer.strokeAreaLeft() + STROKE_AREA_SIDE_MARGIN;
    const engine::Rect area(
        {left, STROKE_AREA_BOTTOM},
        {v.width - STROKE_AREA_SIDE_MARGIN - left, v.height - STROKE_AREA_TOP_MARGIN - STROKE_AREA_BOTTOM});
    // Kept as a copy, because the target shark may be gone by the time the stroke ends and is
    // judged.
    meant = target->getCurrentSymbol();
    stroke = planStroke(meant, area, rng);
    // An empty plan sets no idle time, so the next free frame tries again.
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
    // `carry` keeps the unspent fraction of a sample between frames. At pace 0.7 it reaches 0.7,
    // 1.4, 1.1, 0.8, which sends 0, 1, 1 and 0 samples; at 1.5 it sends 1 and 2 in turn.
    carry += pace;
    for (; carry >= 1 && delivered < stroke.size(); carry -= 1)
        touch(engine::TouchPhase::Moved, point(delivered++));
    if (delivered < stroke.size())
        return;
    // Ends on the last point again, in the same frame as the final move.
    touch(engine::TouchPhase::Ended, point(stroke.size() - 1));
    stats.strokes += 1;
    // The game's own recognition of this stroke; recognizing it again here would double the cost.
    if (game && game->getLastRecognizedSymbol() == meant)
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

// An earlier player is stopped before it is replaced, so two never send touches together. The new
// one starts with fresh counters.
void startAutoplay(uint32_t seed) {
    auto& player = processPlayer();
    if (player)
        player->stop();
    player = engine::makeRef<AutoPlayer>(seed);
    player->start();
}

// Gives an empty JSON object when autoplay was never started.
std::string autoplaySummaryLine() {
    const auto& player = processPlayer();
    return player ? player->summary().toJson() : "{}";
}

}  // namespace com::kolta::deepfin
