// The reward the game-over popup's shares pay; the share flow itself is ShareFlow.
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/SharingReward.h"

namespace com::kolta::deepfin {

namespace {
// The game-over popup counts its coin label faster than it grows its text; the text goes as soon as it
// has grown.
const SharingRewardLook GAME_OVER_REWARD_LOOK{
    GameOverLayer::COIN_COUNT_INTERVAL, GameOverLayer::BONUS_TEXT_TAG, GameOverLayer::BONUS_TEXT_TAG, 0.0f};

constexpr ShareButtonLabels GAME_OVER_SHARE_LABELS{"GameOver Screene:Share Facebook", "GameOverScene:Twitter",
                                                   "GameOverScene:GooglePlus", false};
}  // namespace

GameOverLayer::GameOverLayer(GameContext& context) : ShareFlow(context, GAME_OVER_SHARE_LABELS) {}

void GameOverLayer::updateCoin() {
    // The child COIN_LABEL_TAG is the balance label built with the panel (absent without its font).
    auto* coinLabel = static_cast<engine::Label*>(panel->getChildByTag(COIN_LABEL_TAG));
    grantSharingReward(context, *this, coinLabel, GAME_OVER_REWARD_LOOK);
}

}  // namespace com::kolta::deepfin
