// The reward the game-over popup's shares pay; the share flow itself is ShareFlow.
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/SharingReward.h"

#include <algorithm>
#include <string>

namespace com::kolta::deepfin {

namespace {
// Kept free between the panel's edges and the bonus text, so it stays clear of the share items fanned
// out over the right edge.
constexpr float BONUS_TEXT_MARGIN = 80.0f;
// The game-over popup counts its coin label faster than it grows its text; the text goes as soon as it
// has grown.
// Above the panel and the share menu.
constexpr int Z_BONUS_TEXT = 9;
const SharingRewardLook GAME_OVER_REWARD_LOOK{GameOverLayer::COIN_COUNT_INTERVAL, Z_BONUS_TEXT, 0.0f};

constexpr ShareButtonLabels GAME_OVER_SHARE_LABELS{"GameOver Screene:Share Facebook", "GameOverScene:Twitter",
                                                   "GameOverScene:GooglePlus", false};
}  // namespace

GameOverLayer::GameOverLayer(GameContext& context) : ShareFlow(context, GAME_OVER_SHARE_LABELS) {}

void GameOverLayer::updateCoin() {
    bonusText = engine::WeakRef<engine::Node>(
        grantSharingReward(context, *this, coinLabel, GAME_OVER_REWARD_LOOK, bonusTextRoom()));
    showBalanceBehind();
}

engine::Rect GameOverLayer::bonusTextRoom() const {
    const engine::Rect box = panel->getBoundingBox();
    return {box.minX() + BONUS_TEXT_MARGIN, box.minY(),
            std::max(0.0f, box.size.width - 2 * BONUS_TEXT_MARGIN), box.size.height};
}

// The panel counts its own label up; the game's count, dimmed behind it, simply shows the new balance,
// so it is right when the player looks at the game again.
void GameOverLayer::showBalanceBehind() const {
    if (auto* game = dynamic_cast<GameLayer*>(getParent()))
        setLabelText(game->coinLabel(), std::to_string(context.player.coins()));
}

}  // namespace com::kolta::deepfin
