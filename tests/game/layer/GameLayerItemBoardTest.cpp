/*
 * Follows bombs and pearl rewards from the press or the grant to the stored player values. Presses
 * go through real taps, while rewards are granted directly after seedForReward() has fixed the
 * draw. Counts and coins change at once, but buttons, board and labels follow after cool-downs and
 * flights, so the tests step to a chosen frame and compare what is shown with what is held. Where
 * saving matters, reloadStoredData() reads the values back from the data directory.
 */
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "engine/scene/Scene.h"
#include "game/GameConstants.h"
#include "game/objects/Torpedo.h"
#include "game/objects/Treasure.h"

namespace deepfin_test {
namespace {

using namespace com::kolta::deepfin;

class ItemBoardTest : public GameLayerTest {
protected:
    // Call this before startGame(): the game decides from these counts whether the buttons and the
    // board are visible at the start.
    void setBombs(int slow, int ice, int toxic, int electric) {
        auto* data = &testPlayerValues();
        data->slowCount = slow;
        data->iceCount = ice;
        data->toxicCount = toxic;
        data->electricCount = electric;
    }

    engine::Node* button(BombKind kind) { return game->bombButton(kind); }

    void press(BombKind kind) {
        engine::Node* pressed = button(kind);
        // The button's position is relative to its parent, while a tap needs a point in the world.
        runner.tap(pressed->getParent()->convertToWorldSpace(pressed->getPosition()));
    }

    std::vector<Torpedo*> torpedoes() const { return game->torpedoes().all(); }

    // Seeds the random source so that the next pearl reward draw gives `reward` (0..3 a bomb, 4 the coin
    // pack).
    void seedForReward(long reward) {
        // Tries seeds from 1 upwards until the first draw below 5 is the wanted one, then seeds
        // again because the trial has used up that draw. Nothing else may draw before the reward
        // does, so call this right before grantReward(). A reward outside 0 to 4 would never be
        // found and the loop would not end.
        for (uint32_t seed = 1;; ++seed) {
            context().random.seed(seed);
            if (context().random.below(5) == reward) {
                context().random.seed(seed);
                return;
            }
        }
    }
};

TEST_F(ItemBoardTest, APressDuringTheTutorialDoesNothing) {
    startGame(false);
    ASSERT_FALSE(game->session().isTutorialDone());
    press(BombKind::Slow);
    EXPECT_EQ(effectsPlayed("sounds/launched.wav"), 0);
    // The slow count of a new player is 3, so an unchanged 3 means no bomb was spent.
    EXPECT_EQ(testPlayerValues().slowCount, 3);
    EXPECT_TRUE(torpedoes().empty());
}

TEST_F(ItemBoardTest, APressWithNoAffectableSharkDoesNothing) {
    startGame();
    // The only shark in the game is poisoned, which leaves the bomb without a target.
    placeShark({"V"}, SharkKind::Small, {700, 300})->poison();
    press(BombKind::Slow);
    EXPECT_EQ(effectsPlayed("sounds/launched.wav"), 0);
    EXPECT_EQ(testPlayerValues().slowCount, 3);
}

TEST_F(ItemBoardTest, ACountOfZeroPlaysOnlyTheLaunchSound) {
    setBombs(0, 1, 1, 1);
    startGame();
    placeShark({"V"}, SharkKind::Small, {700, 300});
    // Launched directly and not by a tap, since the button of a bomb with none left may be hidden.
    game->bombs().launch(BombKind::Slow);
    EXPECT_EQ(effectsPlayed("sounds/launched.wav"), 1);
    EXPECT_EQ(effectsPlayed("sounds/slow.wav"), 0);
    EXPECT_EQ(testPlayerValues().slowCount, 0);
    EXPECT_TRUE(torpedoes().empty());
}

TEST_F(ItemBoardTest, APressLaunchesOneTorpedoAtTheNearestAffectableSharkAndSavesTheCount) {
    startGame();
    // This shark is the nearest but is shocked and so cannot be affected. The torpedo goes for the
    // next one, at x 700, and takes its height of 250.
    placeShark({"V"}, SharkKind::Small, {500, 420})->shock();
    placeShark({"W"}, SharkKind::Small, {700, 250});
    placeShark({"M"}, SharkKind::Small, {900, 350});
    press(BombKind::Slow);
    const auto launched = torpedoes();
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_FLOAT_EQ(launched[0]->getPositionY(), 250);
    EXPECT_FLOAT_EQ(launched[0]->getPhysicsBody()->getVelocity().x, 1000);
    EXPECT_EQ(labelText(game->bombCountLabel(BombKind::Slow)), "2");
    // Reading the data back shows that the launch saved the new count and did not only change it
    // in memory.
    reloadStoredData();
    EXPECT_EQ(testPlayerValues().slowCount, 2);
}

TEST_F(ItemBoardTest, TheLastBombOfAKindHidesItsButtonWhenTheCoolDownEnds) {
    setBombs(1, 1, 1, 1);
    startGame();
    placeShark({"V"}, SharkKind::Small, {1000, 300});
    press(BombKind::Slow);
    // The cool-down lasts 90 frames, 1.5 s. The button stays visible to the last of them, although
    // the count is already zero.
    runner.step(89);
    EXPECT_TRUE(button(BombKind::Slow)->isVisible());
    runner.step(1);
    EXPECT_FALSE(button(BombKind::Slow)->isVisible());
    EXPECT_TRUE(game->itemBoard()->isVisible());
}

TEST_F(ItemBoardTest, TheLastBombOfAllSlidesTheBoardDownOverTwoSeconds) {
    setBombs(0, 0, 0, 1);
    startGame();
    auto* board = game->itemBoard();
    const engine::Vec2 start = board->getPosition();
    placeShark({"V"}, SharkKind::Small, {1000, 300});
    press(BombKind::Electric);
    // The slide starts when the 90 frames of cool-down end and takes 120 more. After 60 of those
    // the board is half its height down; it is hidden only at the bottom.
    runner.step(90 + 60);
    EXPECT_NEAR(board->getPositionY(), start.y - board->getContentSize().height * 0.5f, 1.0f);
    EXPECT_TRUE(board->isVisible());
    runner.step(60);
    EXPECT_NEAR(board->getPositionY(), start.y - board->getContentSize().height, 0.01f);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(ItemBoardTest, ABombRewardShowsItsHiddenButtonAndTheBoardOneSecondAfterThePackArrives) {
    setBombs(0, 0, 0, 0);
    startGame();
    ASSERT_FALSE(game->itemBoard()->isVisible());
    ASSERT_FALSE(button(BombKind::Slow)->isVisible());
    seedForReward(0);
    game->pearlDive().grantReward();
    EXPECT_EQ(testPlayerValues().slowCount, 1);
    EXPECT_FALSE(game->pearl()->isVisible());
    // The pack flies for 60 frames and the button waits another 60, so at 119 it is still hidden
    // and at 120 it shows. The count itself was raised as soon as the reward was granted.
    runner.step(60 + 59);
    EXPECT_FALSE(button(BombKind::Slow)->isVisible());
    runner.step(1);
    EXPECT_TRUE(button(BombKind::Slow)->isVisible());
    EXPECT_TRUE(game->itemBoard()->isVisible());
    EXPECT_EQ(labelText(game->bombCountLabel(BombKind::Slow)), "1");
    reloadStoredData();
    EXPECT_EQ(testPlayerValues().slowCount, 1);
}

TEST_F(ItemBoardTest, LeavingDuringTheCoinPackCountUpKeepsTheFiftyCoins) {
    startGame();
    const int before = testPlayerValues().totalCoin;
    seedForReward(4);
    game->pearlDive().grantReward();
    // The pack reaches the centre after 1.0 s, waits 0.5 s and reaches the counter 1.0 s later.
    runner.step(150 + 10);
    auto* label = game->coinLabel();
    // The balance already holds all fifty coins while the label is still on its way up.
    EXPECT_EQ(testPlayerValues().totalCoin, before + 50);
    const int shown = std::stoi(labelText(label));
    EXPECT_GT(shown, before);
    EXPECT_LT(shown, before + 50);
    // Running an empty scene takes the game away in the middle of the count; the two frames let
    // the change of scene happen.
    runner.run(engine::Scene::create());
    runner.step(2);
    reloadStoredData();
    EXPECT_EQ(testPlayerValues().totalCoin, before + 50);
}

// The reward is stored as it is granted: a player who leaves while the pack is still in the air
// (it reaches the centre after 1.0 s) keeps it.
TEST_F(ItemBoardTest, LeavingWhileThePackFliesKeepsTheReward) {
    struct Case {
        int reward;
        int coins;
        int slowBombs;
    };
    const Case cases[] = {{4, 50, 0}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        startGame();
        // This points at the one set of player values, which the reload fills again in place, so
        // the checks below read the stored figures.
        auto* data = &testPlayerValues();
        const int coinsBefore = data->totalCoin;
        const int slowBefore = data->slowCount;
        seedForReward(c.reward);
        game->pearlDive().grantReward();
        runner.step(30);
        runner.run(engine::Scene::create());
        runner.step(2);
        reloadStoredData();
        EXPECT_EQ(data->totalCoin, coinsBefore + c.coins);
        EXPECT_EQ(data->slowCount, slowBefore + c.slowBombs);
    }
}

TEST_F(ItemBoardTest, TheCoinPackCountsTheLabelUpToTheNewBalance) {
    startGame();
    const int before = testPlayerValues().totalCoin;
    seedForReward(4);
    game->pearlDive().grantReward();
    // The count-up ends 4.0 s after the reward, at frame 240; these 250 frames go just past it.
    runner.step(150 + 100);
    EXPECT_EQ(labelText(game->coinLabel()), std::to_string(before + 50));
    EXPECT_EQ(testPlayerValues().totalCoin, before + 50);
}

// The pack reaches the counter 2.5 s after the reward and counts for 1.5 s; at 170 frames it is counting.
TEST_F(ItemBoardTest, TheCoinPackCountUpFollowsAContinueOrACoinDuringIt) {
    struct Case {
        const char* name;
        int change;
    };
    const Case cases[] = {{"a continue", -GameLayer::CONTINUE_PRICE}, {"a coin shark's coin", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from 300 coins, so the pack leads to 350 and the change comes on top: a
        // coin ends at 351, a continue at 350 less its price.
        testPlayerValues().totalCoin = 300;
        startGame();
        seedForReward(4);
        game->pearlDive().grantReward();
        runner.step(170);
        auto* label = game->coinLabel();
        const int shownBefore = std::stoi(labelText(label));
        ASSERT_GT(shownBefore, 300);
        ASSERT_LT(shownBefore, 350);
        if (c.change < 0) {
            // A continue is for a frozen game, so a shark is put just past the diver and one frame
            // is run to freeze it.
            placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
            runner.step();
            game->resumeGame();
            // The price comes off the number shown at that moment, and the label then goes on
            // counting to the lowered balance.
            EXPECT_EQ(std::stoi(labelText(label)), shownBefore + c.change);
        } else {
            // Setting the state directly stands in for a kill; the coin is paid in the frames that
            // follow.
            placeShark({"V"}, SharkKind::SmallCoin, {900, 300})->setState(SharkState::Dead);
        }
        // By now more than 240 frames have passed since the reward, so the label has to have
        // settled on the final balance.
        runner.step(100);
        EXPECT_EQ(testPlayerValues().totalCoin, 350 + c.change);
        EXPECT_EQ(labelText(label), std::to_string(350 + c.change));
    }
}

TEST_F(ItemBoardTest, EachRemovedCoinSharkAddsExactlyOneCoin) {
    struct Case {
        SharkKind kind;
        int coins;
    };
    const Case cases[] = {
        {SharkKind::Small, 0}, {SharkKind::SmallCoin, 1}, {SharkKind::Large, 0}, {SharkKind::LargeCoin, 1}};
    startGame();
    for (const auto& c : cases) {
        auto* data = &testPlayerValues();
        const int before = data->totalCoin;
        const int collected = data->coinsCollected;
        placeShark({"V"}, c.kind, {900, 300})->setState(SharkState::Dead);
        runner.step();
        EXPECT_EQ(data->totalCoin, before + c.coins) << "kind " << pictureNumber(c.kind);
        EXPECT_EQ(data->coinsCollected, collected + c.coins) << "kind " << pictureNumber(c.kind);
        // The balance changes in the frame that removes the shark, but the label is given 90 more
        // to catch up.
        runner.step(90);
        EXPECT_EQ(labelText(game->coinLabel()), std::to_string(data->totalCoin));
        reloadStoredData();
        EXPECT_EQ(data->totalCoin, before + c.coins) << "kind " << pictureNumber(c.kind);
    }
}

TEST_F(ItemBoardTest, ACoolDownWhoseButtonIsGoneEndsWithoutIt) {
    startGame();
    placeShark({"V"}, SharkKind::Small, {1000, 300});
    press(BombKind::Slow);
    engine::Node* pressed = button(BombKind::Slow);
    // Taken away in the middle of the cool-down, so its end finds no button to work on. The bomb
    // was spent at launch, so the count still goes from 3 to 2.
    pressed->removeFromParent();
    runner.step(90);
    EXPECT_EQ(testPlayerValues().slowCount, 2);
    EXPECT_TRUE(game->itemBoard()->isVisible());
}

TEST_F(ItemBoardTest, APearlRemovedWhileHiddenIsLeftAloneWhenTheHideTimeEnds) {
    startGame();
    // Any reward will do here, since only the hiding of the pearl matters, so the draw is left as
    // it comes.
    game->pearlDive().grantReward();
    Treasure* pearl = game->pearl();
    ASSERT_NE(pearl, nullptr);
    EXPECT_FALSE(pearl->isVisible());
    // The game may have held the last reference, so the pointer must not be used after this line.
    pearl->removeFromParent();
    stepKeepingSharksAway(600);
    // Ten seconds on, a game that is still Running shows that the end of the hide time got by
    // without the pearl.
    EXPECT_EQ(game->session().state(), GameState::Running);
}

}  // namespace
}  // namespace deepfin_test
