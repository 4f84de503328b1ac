/*
 * Plays the continue offer and its refusal with the popups of PopupFactory in place of the
 * fixture's recording ones. A shark set at the diver freezes the game, and the coin balance
 * decides what follows: 100 coins buy the rescue, 99 end in the game over popup.
 */
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "screens/popups/HelpPopupLayer.h"
#include "screens/popups/PopupFactory.h"

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::HelpPopupLayer;
using com::kolta::deepfin::PopupFactory;
using com::kolta::deepfin::testPlayerValues;

// The game with the real popups the program installs.
class GamePopupsTest : public GameLayerTest {
protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        // Has to come before the game meets its first popup; the tests therefore call startGame
        // themselves, after this.
        context().routes.popups = std::make_shared<PopupFactory>(context());
    }

    void reachTheDiver() {
        placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
        runner.step();
    }
};

TEST_F(GamePopupsTest, TheScubaRescueResumesTheGameKeepingScoreAndSpawnCount) {
    testPlayerValues().totalCoin = 100;
    startGame();
    // Two spawn intervals of 90 frames, so there is a spawn count to preserve.
    runner.step(90 * 2);
    testPlayerValues().score = 5;
    const int spawned = game->session().spawnCount();
    reachTheDiver();
    auto* offer = dynamic_cast<HelpPopupLayer*>(game->continuePopup());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getGameScene(), game);
    runner.step(30);
    ASSERT_TRUE(offer->isOfferShown());
    engine::Node* scuba = offer->scubaButton();
    // The button's position is relative to its parent while the tap wants world coordinates, so
    // the parent does the conversion.
    runner.tap(scuba->getParent()->convertToWorldSpace(scuba->getPosition()));
    EXPECT_EQ(game->session().state(), GameState::Running);
    EXPECT_EQ(game->continuePopup(), nullptr);
    EXPECT_EQ(testPlayerValues().totalCoin, 0);
    EXPECT_TRUE(game->sharks().all().empty());
    runner.step();
    EXPECT_EQ(testPlayerValues().score, 5);
    EXPECT_EQ(labelText(game->scoreLabel()), "5");
    EXPECT_EQ(game->session().spawnCount(), spawned);
}

TEST_F(GamePopupsTest, WithoutTheCoinsTheGameOverPopupFollows) {
    testPlayerValues().totalCoin = 99;
    startGame();
    reachTheDiver();
    runner.step(105);
    EXPECT_NE(game->gameOverPopup(), nullptr);
    EXPECT_EQ(game->session().state(), GameState::Frozen);
}

}  // namespace
}  // namespace deepfin_test
