#include "GameSceneFixture.h"
#include "engine/render/nodes/Label.h"
#include "screens/popups/GameOverLayer.h"

#include <string>

namespace popups_test {
namespace {

using com::kolta::deepfin::GameOverLayer;

class GameOverHudTest : public GameSceneFixture {
protected:
    std::string hudCoins() const { return static_cast<engine::Label*>(game_->coinLabel())->getString(); }
};

// The game's coin count stays in sight beside the panel; a share there must not leave it behind.
TEST_F(GameOverHudTest, AShareOnTheGameOverPanelUpdatesTheGamesCoinCount) {
    data().totalCoin = 40;  // too few for a continue: the game ends at once
    data().save();
    runner_.run(GameLayer::createScene(context()));
    runner_.step();
    game_ = gameIn(runner_.runningScene());
    ASSERT_EQ(hudCoins(), "40");
    sharkAtTheDiver();
    ASSERT_TRUE(runner_.stepUntil([this] { return game_->gameOverPopup() != nullptr; }, 120));
    auto* over = static_cast<GameOverLayer*>(game_->gameOverPopup());

    over->updateCoin();
    EXPECT_EQ(hudCoins(), "60");
    over->updateCoin();
    runner_.step(120);
    EXPECT_EQ(hudCoins(), "80");
    EXPECT_EQ(data().totalCoin, 80);
}

}  // namespace
}  // namespace popups_test
