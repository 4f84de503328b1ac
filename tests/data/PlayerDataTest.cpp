/*
 * Checks the rules for coins, bomb stocks and the tally of one game, and that changes to the
 * lasting values reach the settings file without a separate save call. The tests act on player_
 * and then compare two views of it: current() reads the object in memory, while stored() rereads
 * the file into objects of its own. A change that was made but not saved therefore shows in one
 * and not in the other.
 */
#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "data/PlayerData.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"

#include <array>
#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

// In the order of the per-kind arrays: index 0 of bombsUsedByKind is Slow and index 3 is Electric.
constexpr std::array<BombKind, 4> KINDS = {BombKind::Slow, BombKind::Ice, BombKind::Toxic,
                                           BombKind::Electric};

// Player data over values of its own, loaded from an empty data directory: 100 coins, three of each
// bomb. `stored()` is what a new launch would load.
class PlayerDataTest : public testing::Test {
protected:
    void SetUp() override {
        engine::setDataDirectory(dir_.path());
        engine::Settings::instance().reload();
        player_.load();
    }
    void TearDown() override {
        useIdleDataDirectory();
        engine::Settings::instance().reload();
    }

    // Coins and the four stocks as a new process would load them.
    std::array<int, 5> stored() {
        // Rereading the file keeps unsaved values out of the result. The local GameData leaves
        // player_ as it was, so a test can call this between two steps.
        engine::Settings::instance().reload();
        GameData values;
        PlayerData reloaded(values);
        reloaded.load();
        return {reloaded.coins(), reloaded.bombs(BombKind::Slow), reloaded.bombs(BombKind::Ice),
                reloaded.bombs(BombKind::Toxic), reloaded.bombs(BombKind::Electric)};
    }
    std::array<int, 5> current() const {
        return {player_.coins(), player_.bombs(BombKind::Slow), player_.bombs(BombKind::Ice),
                player_.bombs(BombKind::Toxic), player_.bombs(BombKind::Electric)};
    }

    TempDir dir_;
    // Declared before player_, which is built over it: members are made in this order and
    // destroyed in reverse.
    GameData values_;
    PlayerData player_{values_};
};

TEST_F(PlayerDataTest, PaymentsTheBalanceCannotCoverAreRefusedAndChangeNothing) {
    struct Case {
        const char* name;
        bool (*pay)(PlayerData&);
    };
    // With 100 coins, 101 is the smallest amount the balance cannot cover. The other rows ask for
    // 10 or less, so they are refused for the amount, count or kind itself. All rows share one
    // player_, so a row that changed something would also upset those after it.
    const Case cases[] = {
        {"spend", [](PlayerData& p) { return p.spend(101); }},
        {"spend a negative amount", [](PlayerData& p) { return p.spend(-5); }},
        {"buy", [](PlayerData& p) { return p.buyBombs(BombKind::Ice, 3, 101); }},
        {"buy no bombs", [](PlayerData& p) { return p.buyBombs(BombKind::Ice, 0, 10); }},
        {"buy at a negative cost", [](PlayerData& p) { return p.buyBombs(BombKind::Ice, 1, -10); }},
        {"buy an unknown kind", [](PlayerData& p) { return p.buyBombs(static_cast<BombKind>(9), 1, 10); }},
        {"continue", [](PlayerData& p) { return p.payForContinue(101); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.pay(player_));
        EXPECT_EQ(current(), (std::array<int, 5>{100, 3, 3, 3, 3}));
        // Checked for each row, though only the last one could set it: a refused continue must not
        // mark the game as continued.
        EXPECT_FALSE(player_.tally().continued);
        EXPECT_EQ(player_.tally().continues, 0);
        EXPECT_EQ(stored(), (std::array<int, 5>{100, 3, 3, 3, 3}));
    }
}

TEST_F(PlayerDataTest, PaymentsTheBalanceCoversAreSavedAtOnce) {
    // 100 - 30 leaves 70 coins and 3 + 2 gives 5 toxic bombs; the continue then takes the
    // remaining 70.
    EXPECT_TRUE(player_.buyBombs(BombKind::Toxic, 2, 30));
    EXPECT_EQ(stored(), (std::array<int, 5>{70, 3, 3, 5, 3}));
    EXPECT_TRUE(player_.payForContinue(70));
    EXPECT_TRUE(player_.tally().continued);
    EXPECT_EQ(player_.tally().continues, 1);
    EXPECT_EQ(stored(), (std::array<int, 5>{0, 3, 3, 5, 3}));
    // Spending the whole balance is allowed, and so is spending nothing from nothing.
    EXPECT_TRUE(player_.spend(0));
    EXPECT_FALSE(player_.spend(1));
}

TEST_F(PlayerDataTest, TakingABombCountsItUntilTheStockIsEmpty) {
    for (int launch = 0; launch < 3; ++launch)
        EXPECT_TRUE(player_.takeBomb(BombKind::Electric));
    EXPECT_FALSE(player_.takeBomb(BombKind::Electric));
    EXPECT_TRUE(player_.takeBomb(BombKind::Slow));
    // Three electric bombs and one slow one. The refused fourth electric launch is not counted.
    EXPECT_EQ(player_.tally().bombsUsed, 4);
    EXPECT_EQ(player_.tally().bombsUsedByKind, (std::array<int, 4>{1, 0, 0, 3}));
    EXPECT_EQ(stored(), (std::array<int, 5>{100, 2, 3, 3, 0}));
    EXPECT_TRUE(player_.hasAnyBomb());

    // The loop body is empty because takeBomb() does the work: it returns false once the stock of
    // that kind is gone, which ends the loop.
    for (BombKind kind : KINDS)
        while (player_.takeBomb(kind)) {
        }
    EXPECT_FALSE(player_.hasAnyBomb());
}

TEST_F(PlayerDataTest, EarnedCoinsCountInTheTallyRewardsOutsideAGameDoNot) {
    // 100 + 50 + 20 gives 170. The negative amounts change neither the balance nor the tally, and
    // only earnCoins() adds to coinsEarned.
    player_.earnCoins(50);
    player_.addCoins(20);
    player_.earnCoins(-7);
    player_.addCoins(-7);
    EXPECT_EQ(player_.coins(), 170);
    EXPECT_EQ(player_.tally().coinsEarned, 50);
    EXPECT_EQ(stored()[0], 170);

    // The balance stops at the stored maximum.
    player_.addCoins(MAX_STORED_COUNT);
    EXPECT_EQ(player_.coins(), MAX_STORED_COUNT);
}

TEST_F(PlayerDataTest, StartingAGameClearsTheTallyAndKeepsTheLastingValues) {
    player_.addScore(12);
    player_.countSharkKilled();
    player_.countStroke();
    player_.countPearlReward();
    // Ice goes from 3 to 4 and slow from 3 to 2. Both must outlast startGame(), unlike the count
    // of bombs used.
    player_.addBomb(BombKind::Ice);
    ASSERT_TRUE(player_.takeBomb(BombKind::Slow));
    ASSERT_TRUE(player_.submitScore(12));

    player_.startGame();

    EXPECT_EQ(player_.tally().score, 0);
    EXPECT_EQ(player_.tally().sharksKilled, 0);
    EXPECT_EQ(player_.tally().strokes, 0);
    EXPECT_EQ(player_.tally().pearlRewards, 0);
    EXPECT_EQ(player_.tally().bombsUsed, 0);
    EXPECT_EQ(player_.bestScore(), 12);
    EXPECT_EQ(stored(), (std::array<int, 5>{100, 2, 4, 3, 3}));
}

TEST_F(PlayerDataTest, StoredProgressIsReplacedWithinTheStoredRangeAndSaved) {
    // The bombs are in the order of KINDS: -3 is raised to 0 and the value one above the maximum
    // is lowered to it, while 0 and 7 pass unchanged.
    player_.replaceStoredProgress({250, 40, {0, -3, 7, MAX_STORED_COUNT + 1}});
    const StoredProgress progress = player_.storedProgress();
    EXPECT_EQ(progress.coins, 250);
    EXPECT_EQ(progress.bestScore, 40);
    EXPECT_EQ(progress.bombs, (std::array<int, 4>{0, 0, 7, MAX_STORED_COUNT}));
    EXPECT_EQ(stored(), (std::array<int, 5>{250, 0, 0, 7, MAX_STORED_COUNT}));
}

}  // namespace
}  // namespace com::kolta::deepfin
