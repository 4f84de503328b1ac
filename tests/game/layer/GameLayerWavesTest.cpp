/*
 * Covers the life of a shark in the game: when it spawns and with what, how it dashes, how it dies
 * and scores, and what happens when it reaches the diver. Spawn contents are checked against a
 * small model of the rules that draws from the same seeded random source. The remaining tests
 * place sharks by hand, step a frame and read the session, the player values and the recorded
 * popups. Reaching the diver freezes the session, and resumeGame is the way back, provided the
 * balance can pay.
 */
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"

#include <cmath>
#include <map>

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::testPlayerValues;
using com::kolta::deepfin::SharkState::Dead;

// Order matters in both lists, because random draws are used directly as indexes into them.
const std::vector<std::string> EASY = {"V", "W", "M", "Backslash", "Caret", "PigTail2", "PigTail"};
const std::vector<std::string> HARD = {"Ziczac1", "Ziczac2", "Custom1"};

// The first hundred spawns that are not of kind 1, as the difficulty curve lists them.
const std::map<int, int> SPECIAL_KINDS = {
    {8, 2},  {9, 3},  {10, 4}, {16, 2}, {18, 3}, {20, 4}, {24, 2}, {27, 3}, {30, 4},  {32, 2},
    {36, 3}, {40, 2}, {45, 3}, {48, 2}, {50, 4}, {54, 3}, {56, 2}, {60, 4}, {63, 3},  {64, 2},
    {70, 4}, {72, 3}, {80, 2}, {81, 3}, {88, 2}, {90, 3}, {96, 2}, {99, 3}, {100, 4},
};

// What one spawn should produce; kind is the picture number, to be compared through pictureNumber
// and not with the enum's value.
struct ExpectedSpawn {
    int kind;
    std::vector<std::string> symbols;
    float y;
};

// The draws of one spawn in the order the wave rules give them: the symbol draws, then y.
ExpectedSpawn expectedSpawn(int n, float floorHeight, engine::RandomSource& random) {
    ExpectedSpawn spawn;
    // The table amounts to this: multiples of 9 are kind 3, otherwise multiples of 8 are kind 2,
    // otherwise multiples of 10 are kind 4. So 72 gives 3 and 40 gives 2.
    const auto special = SPECIAL_KINDS.find(n);
    spawn.kind = special == SPECIAL_KINDS.end() ? 1 : special->second;
    // Early spawns make a single symbol draw with no choice of list. Spawn 8 is included although
    // its kind is already 2.
    if (n <= 8) {
        spawn.symbols = {EASY[random.below(7)]};
    } else if (spawn.kind == 3) {
        const int count = random.below(2) == 0 ? 2 : 3;
        // Picks a run of neighbours from EASY. The highest start is 4 and the longest run 3,
        // giving indexes 4, 5 and 6, so the modulo does not wrap with these ranges.
        const long start = random.below(5);
        for (int i = 0; i < count; ++i)
            spawn.symbols.push_back(EASY[(start + i) % 7]);
    } else {
        // The list is drawn first because its size, 7 or 3, sets the range of the second draw.
        const auto& list = random.below(2) == 1 ? EASY : HARD;
        spawn.symbols = {list[random.below(static_cast<long>(list.size()))]};
    }
    // Drawn last, after a number of symbol draws that depends on the branch: one for early spawns,
    // two for the rest. The offset runs from 0 to 319 above the floor height.
    spawn.y = static_cast<float>(random.below(320)) + floorHeight;
    return spawn;
}

TEST_F(GameLayerTest, SpawnsZeroToHundredFollowTheKindAndSymbolRulesInDrawOrder) {
    startGame();
    const float floorHeight = game->frontBackground()->getContentSize().height;
    for (int n = 0; n <= 100; ++n) {
        context().random.seed(static_cast<uint32_t>(1000 + n));
        const ExpectedSpawn expected = expectedSpawn(n, floorHeight, context().random);
        // Seeding again rewinds the source after the model has used it, so the game gets identical
        // draws. One draw too many, or two swapped, would give other symbols or another y. A seed
        // of its own for each spawn keeps one mismatch from spreading to the next.
        context().random.seed(static_cast<uint32_t>(1000 + n));
        game->waves().spawnNext();
        // The spawn's number is the count before it happens, so the first one is spawn 0 and
        // leaves the count at 1.
        ASSERT_EQ(game->session().spawnCount(), n + 1);
        const auto& shark = game->sharks().all().back();
        EXPECT_EQ(pictureNumber(shark->getKind()), expected.kind) << "spawn " << n;
        // The shark keeps its list in the order given; the last entry shows first.
        std::vector<std::string> symbols = shark->getSymbols();
        EXPECT_EQ(symbols, expected.symbols) << "spawn " << n;
        EXPECT_FLOAT_EQ(shark->getPositionY(), expected.y) << "spawn " << n;
        EXPECT_FLOAT_EQ(shark->getPositionX(), engine::Director::instance().getVisibleSize().width);
        EXPECT_GE(shark->getPositionY(), floorHeight);
        EXPECT_LT(shark->getPositionY(), floorHeight + 320);
    }
}

TEST_F(GameLayerTest, FirstSharkComesAfterOneAndAHalfSecondsThenEveryOneAndAHalf) {
    startGame();
    runner.step(89);
    EXPECT_EQ(game->session().spawnCount(), 0);
    runner.step(1);
    EXPECT_EQ(game->session().spawnCount(), 1);
    runner.step(90);
    EXPECT_EQ(game->session().spawnCount(), 2);
}

TEST_F(GameLayerTest, ASharkNearTheDiverDashesOnceAtTheStatedAngle) {
    startGame();
    auto* player = game->diver();
    const float px = player->getPositionX();
    const float pw = player->getContentSize().width;
    // One unit inside two diver widths, the distance at which the dash starts.
    auto* shark = placeShark({"V"}, SharkKind::Small, {px + 2 * pw - 1, 200}, false);
    shark->setAngle(180);
    runner.step();
    const float v = engine::Director::instance().getVisibleSize().height;
    // The slope runs from the shark's y of 200 to three quarters of the visible height, over the
    // horizontal gap; 57.29578 turns radians into degrees. With a height of 640 and a gap of 280
    // it would be 280 / 280, so 45 degrees and an angle of 135.
    const float expected = 180 - std::atan(std::fabs(0.75f * v - 200) / (2 * pw - 1)) * 57.29578f;
    EXPECT_FLOAT_EQ(shark->getAngle(), expected);
    EXPECT_FLOAT_EQ(shark->getVelocity(), 800);
    // The frame that sets the dash does not move the shark. Movement shows on the next frame,
    // where the unchanged angle proves that the dash is not aimed a second time.
    EXPECT_FLOAT_EQ(shark->getPositionX(), px + 2 * pw - 1);
    runner.step();
    EXPECT_FLOAT_EQ(shark->getAngle(), expected);
    EXPECT_LT(shark->getPositionX(), px + 2 * pw - 1);
}

// The dead sharks sit side by side in the list on purpose: a removal loop that steps on after
// erasing would skip the second and score only 1.
TEST_F(GameLayerTest, TwoDeadNeighboursAreRemovedInOneFrameAndScoreTwo) {
    startGame();
    auto* first = placeShark({"V"}, SharkKind::Small, {700, 200});
    auto* second = placeShark({"W"}, SharkKind::Small, {800, 200});
    auto* alive = placeShark({"M"}, SharkKind::Small, {900, 200});
    first->setState(SharkState::Dead);
    second->setState(SharkState::Dead);
    runner.step();
    ASSERT_EQ(game->sharks().all().size(), 1u);
    EXPECT_EQ(game->sharks().all().front().get(), alive);
    EXPECT_EQ(testPlayerValues().score, 2);
    EXPECT_EQ(testPlayerValues().sharksKilled, 2);
    EXPECT_EQ(labelText(game->scoreLabel()), "2");
}

TEST_F(GameLayerTest, FindTargetTakesTheClosestAffectableShark) {
    startGame();
    EXPECT_EQ(game->sharks().findTarget(), nullptr);
    EXPECT_FALSE(game->sharks().anyAffectable());
    auto* poisoned = placeShark({"V"}, SharkKind::Small, {400, 200});
    // The poisoned shark has the smallest x of the four, so it would win if it were not excluded.
    poisoned->poison();
    auto* far = placeShark({"W"}, SharkKind::Small, {900, 200});
    auto* near = placeShark({"M"}, SharkKind::Small, {600, 300});
    placeShark({"M"}, SharkKind::Small, {600, 400});
    EXPECT_EQ(game->sharks().findTarget(), near);
    near->shock();
    // With near shocked, the unnamed shark at x 600 is the one left that beats far at 900.
    EXPECT_NE(game->sharks().findTarget(), near);
    EXPECT_NE(game->sharks().findTarget(), far);
    EXPECT_TRUE(game->sharks().anyAffectable());
}

TEST_F(GameLayerTest, ASharkAtTheDiverFreezesTheGameAndOpensTheContinueOffer) {
    startGame();
    auto* player = game->diver();
    auto* attacker = placeShark({"V"}, SharkKind::Small, {player->getPositionX() - 1, 300});
    auto* other = placeShark({"W"}, SharkKind::Small, {900, 300}, false);
    runner.step();
    EXPECT_EQ(game->session().state(), GameState::Frozen);
    EXPECT_EQ(popups->continuesOpened, 1);
    EXPECT_EQ(popups->continueGame, game);
    auto* popup = game->continuePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(attacker->isMoving());
    EXPECT_FALSE(other->isMoving());
    const float x = other->getPositionX();
    const int spawned = game->session().spawnCount();
    // More than two spawn intervals, long enough for a running game to have spawned again.
    runner.step(200);
    EXPECT_FLOAT_EQ(other->getPositionX(), x);
    EXPECT_EQ(game->session().spawnCount(), spawned);
}

TEST_F(GameLayerTest, TwoSharksAtTheDiverInOnePassOpenOneContinueOffer) {
    startGame();
    const float x = game->diver()->getPositionX();
    auto* first = placeShark({"V"}, SharkKind::Small, {x - 1, 300});
    // Both sharks are past the diver within the same pass, so the second is met when the first has
    // already opened the offer. Both still have to stop.
    auto* second = placeShark({"W"}, SharkKind::Small, {x - 2, 400}, false);
    runner.step();
    EXPECT_EQ(popups->continuesOpened, 1);
    ASSERT_EQ(popups->continuesCreated.size(), 1u);
    EXPECT_EQ(game->continuePopup(), popups->continuesCreated[0].get());
    EXPECT_FALSE(first->isMoving());
    EXPECT_FALSE(second->isMoving());
}

TEST_F(GameLayerTest, ResumeGameClearsSharksTakesTheCoinsAndKeepsScoreAndSpawnCount) {
    startGame();
    runner.step(90 * 3);
    ASSERT_EQ(game->session().spawnCount(), 3);
    testPlayerValues().score = 7;
    placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
    runner.step();
    ASSERT_EQ(game->session().state(), GameState::Frozen);
    const int coins = testPlayerValues().totalCoin;
    game->resumeGame();
    EXPECT_EQ(game->session().state(), GameState::Running);
    EXPECT_TRUE(game->sharks().all().empty());
    // Being off the shark list is not enough; a shark left among the game's children would stay on
    // screen.
    for (const auto& child : game->getChildren())
        EXPECT_EQ(dynamic_cast<com::kolta::deepfin::Shark*>(child.get()), nullptr);
    EXPECT_EQ(testPlayerValues().totalCoin, coins - 100);
    EXPECT_EQ(labelText(game->coinLabel()), std::to_string(coins - 100));
    // Reading the stored data back shows that the payment was saved and not just taken from the
    // values in memory.
    reloadStoredData();
    EXPECT_EQ(testPlayerValues().totalCoin, coins - 100);
    // One more frame gives the game a chance to count the cleared sharks as kills, which it must
    // not do: the score stays at 7.
    runner.step();
    EXPECT_EQ(testPlayerValues().score, 7);
    EXPECT_EQ(labelText(game->scoreLabel()), "7");
    EXPECT_EQ(game->session().spawnCount(), 3);
}

TEST_F(GameLayerTest, AContinueTheBalanceCannotPayIsRefusedAndTheGameStaysFrozen) {
    startGame();
    com::kolta::deepfin::Shark* attacker =
        placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
    runner.step();
    ASSERT_EQ(game->session().state(), GameState::Frozen);
    // One coin short of the price of 100. The refusal is reported by the return value and has to
    // leave the balance, the continued flag and the attacking shark as they were.
    testPlayerValues().totalCoin = 99;
    EXPECT_FALSE(game->resumeGame());
    EXPECT_EQ(game->session().state(), GameState::Frozen);
    EXPECT_EQ(testPlayerValues().totalCoin, 99);
    EXPECT_FALSE(testPlayerValues().continued);
    ASSERT_EQ(game->sharks().size(), 1u);
    EXPECT_EQ(&game->sharks()[0], attacker);
}

TEST_F(GameLayerTest, AContinueDuringADiveBringsTheDiverBackReadyToDiveAgain) {
    startGame();
    auto* player = game->diver();
    const engine::Vec2 home = player->getPosition();
    runner.tap({50, 300});
    // Half a second into the dive the diver is away from home, and the shark is placed by its
    // current x, not by the starting one.
    runner.step(30);
    placeShark({"V"}, SharkKind::Small, {player->getPositionX() - 1, 300});
    runner.step();
    ASSERT_EQ(game->session().state(), GameState::Frozen);
    game->resumeGame();
    EXPECT_TRUE(game->session().isDiverReady());
    EXPECT_EQ(player->getPosition(), home);
    // The flag turning false again shows that the new dive really began, so nothing of the
    // interrupted one blocks it.
    runner.tap({50, 300});
    EXPECT_FALSE(game->session().isDiverReady());
}

}  // namespace
}  // namespace deepfin_test
