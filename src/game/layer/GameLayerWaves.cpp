/*
 * Runs the sharks from their appearance to their end. A timer in enemyUpdate spawns them at the
 * right edge, with kind and symbols chosen from the running spawn number. On each pass a shark
 * either reaches the diver and freezes the game, turns into a dash when close, is removed with its
 * score and coin if dead, or just swims on. The sharks list and the layer's children hold the same
 * sharks, so both must change together.
 */
#include "data/GameData.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"

#include <algorithm>
#include <cmath>

namespace com::kolta::deepfin {

namespace {

constexpr float DASH_VELOCITY = 800.0f;
constexpr float DASH_TARGET_HEIGHT = 0.75f;
constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr float SWIM_LEFT = 180.0f;
constexpr long TYPE3_FIRST_START_COUNT = 5;

}  // namespace

// The order of the tests decides numbers that fit several: 72 and 90 give Large, 40 gives
// SmallCoin, while 10, 20 and 30 reach LargeCoin. The lower bounds keep 0, which divides by
// everything, at Small.
SharkKind GameLayer::sharkKind(int n) {
    if (n >= 9 && n % 9 == 0)
        return SharkKind::Large;
    if (n >= 8 && n % 8 == 0)
        return SharkKind::SmallCoin;
    if (n >= 10 && n % 10 == 0)
        return SharkKind::LargeCoin;
    return SharkKind::Small;
}

std::vector<std::string> GameLayer::nextSymbols(int n, SharkKind kind) {
    if (n <= 8)
        return {easySymbols[gameRandom().below(static_cast<long>(easySymbols.size()))]};
    // Two or three neighbours from the easy list, wrapping at its end, so the symbols differ as
    // long as the list holds at least three different ones.
    if (kind == SharkKind::Large) {
        const int count = gameRandom().below(2) == 0 ? 2 : 3;
        const long start = gameRandom().below(TYPE3_FIRST_START_COUNT);
        std::vector<std::string> symbols;
        for (int i = 0; i < count; ++i)
            symbols.push_back(easySymbols[(start + i) % easySymbols.size()]);
        return symbols;
    }
    const auto& list = gameRandom().below(2) == 1 ? easySymbols : hardSymbols;
    return {list[gameRandom().below(static_cast<long>(list.size()))]};
}

void GameLayer::randomNextEnemy() {
    if (gameState == GameState::Frozen)
        return;
    const SharkKind kind = sharkKind(spawnCount);
    auto symbols = nextSymbols(spawnCount, kind);
    const engine::Size v = engine::Director::instance().getVisibleSize();
    const float floor = seaFloor();
    const float rise = static_cast<float>(gameRandom().below(static_cast<long>(v.height / 2)));
    auto shark = Shark::create(std::move(symbols), kind);
    if (shark) {
        // Half the sea's height above the floor, squeezed on a short screen so the shark swims under
        // the HUD and its symbols stay readable.
        const float room = std::min(v.height / 2, seaTop(shark->getContentSize().height) - floor);
        // Scales the draw into the room left. With a height of 640, a rise of 160 and a room of
        // 200, the shark swims 160 * 200 / 320 = 100 above the floor; with no room it stays at
        // floor level.
        shark->setPosition(v.width, floor + (room > 0 ? rise * room / (v.height / 2) : 0));
        shark->runNormalAction();
        shark->setAnchorPoint(engine::Vec2(0, 0.5f));
        addShark(std::move(shark));
    }
    // Counts even when no shark could be created, but not while frozen, so a freeze does not skip
    // a number in the pattern of kinds.
    ++spawnCount;
}

void GameLayer::addShark(engine::Ref<Shark> shark) {
    sharks.push_back(shark);
    addChild(std::move(shark), TAG_SHARK, TAG_SHARK);
}

void GameLayer::enemyUpdate(float dt) {
    for (size_t i = 0; i < sharks.size();) {
        Shark* shark = sharks[i].get();
        if (player && shark->getPositionX() <= player->getPositionX()) {
            // A second shark at the diver in the same pass must not open a second continue popup.
            if (gameState != GameState::Frozen)
                freezeAt(shark);
        } else if (!dashIfClose(shark)) {
            if (shark->getState() == SharkState::Dead) {
                removeDeadShark(i);
                // The next shark has moved into this index, so i must not advance.
                continue;
            }
            shark->update(dt);
        }
        ++i;
    }
    enemyTimer -= dt;
    if (enemyTimer <= TIMER_EPSILON) {
        randomNextEnemy();
        enemyTimer = ENEMY_INTERVAL;
    }
}

// Turns a shark within two diver widths once: the new angle is no longer SWIM_LEFT, so later
// passes return false and let it swim. enemyUpdate has already dealt with sharks level with or
// past the diver, which keeps the divisor above zero. A shark 200 to his right and 200 off the
// target height gets 180 - 45 = 135 degrees.
bool GameLayer::dashIfClose(Shark* shark) {
    if (!player)
        return false;
    const float px = player->getPositionX();
    const float pw = player->getContentSize().width;
    if (shark->getPositionX() > px + 2 * pw || shark->getAngle() != SWIM_LEFT)
        return false;
    const float targetY = engine::Director::instance().getVisibleSize().height * DASH_TARGET_HEIGHT;
    const float rise = std::fabs(targetY - shark->getPositionY());
    shark->setVelocity(DASH_VELOCITY);
    shark->setMoving(true);
    shark->setAngle(SWIM_LEFT - std::atan(rise / (shark->getPositionX() - px)) * DEGREES_PER_RADIAN);
    return true;
}

void GameLayer::removeDeadShark(size_t index) {
    // This reference keeps the shark alive after the layer and the list have both let go of it.
    engine::Ref<Shark> shark = sharks[index];
    if (dropsCoin(shark->getKind()))
        getCoinBonus(shark->getPosition());
    shark->removeFromParent();
    sharks.erase(sharks.begin() + static_cast<long>(index));
    auto* data = GameData::getInstance();
    data->score += 1;
    setLabelNumber(TAG_SCORE_LABEL, data->score);
    data->sharksKilled += 1;
}

// Picks the leftmost shark an item can affect, which is the one closest to reaching the diver;
// null when there is none.
Shark* GameLayer::findTarget() {
    Shark* target = nullptr;
    for (const auto& shark : sharks) {
        if (!shark->canBeAffectedByItem())
            continue;
        if (!target || shark->getPositionX() < target->getPositionX())
            target = shark.get();
    }
    return target;
}

bool GameLayer::canLaunchTorpedo() {
    return findTarget() != nullptr;
}

}  // namespace com::kolta::deepfin
