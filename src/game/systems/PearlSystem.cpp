#include "game/systems/PearlSystem.h"

#include "app/SoundHelper.h"
#include "data/PlayerData.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/WeakRef.h"
#include "game/BombCatalogue.h"
#include "game/objects/Player.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

namespace {
// One draw: 0..3 the bomb of that catalogue place, 4 the coin pack.
constexpr long REWARD_KINDS = 5;
constexpr const char* PEARL_SHOWN_AGAIN_KEY = "Pearl";
}  // namespace

void PearlSystem::dive() {
    Player* player = host.diver();
    Treasure* pearl = host.pearl();
    if (!player || !pearl)
        return;
    session.setDiverReady(false);
    // The bob stops for the dive and starts afresh at home, so the dive never shifts where he hangs.
    player->stopBobbing();
    const engine::Vec2 home = host.homeOfDiver();
    const float bottom = pearl->getPositionY() + player->getSize().height * 0.5f;
    player->runAction(engine::MoveTo::create(DIVE_DURATION, engine::Vec2(home.x, bottom)));
    player->runAction(engine::Sequence::create({
        engine::DelayTime::create(DIVE_DURATION),
        engine::CallFunc::create([this] { checkPearl(); }),
        engine::MoveTo::create(DIVE_DURATION, home),
        // Home as it is now: a resize during the dive may have moved it.
        engine::CallFunc::create([this] {
            host.settleDiver();
            session.setDiverReady(!session.isDiverReady());
        }),
    }));
}

void PearlSystem::checkPearl() {
    Treasure* pearl = host.pearl();
    if (pearl && pearl->isOpen() && pearl->isVisible())
        grantReward();
}

void PearlSystem::grantReward() {
    sound.playEffect("sounds/bonus.wav");
    const auto draw = static_cast<size_t>(session.random().below(REWARD_KINDS));
    PearlReward reward;
    reward.isBomb = draw < BOMB_CATALOGUE.size();
    // The reward is credited and saved as it is granted, so leaving the game while the pack is still
    // flying or counting loses nothing; the scene only shows it arriving.
    PlayerData& player = session.playerData();
    player.countPearlReward();
    if (reward.isBomb) {
        reward.bomb = BOMB_CATALOGUE[draw].kind;
        player.addBomb(reward.bomb);
    } else {
        reward.coins = COIN_PACK_REWARD;
        player.earnCoins(COIN_PACK_REWARD);
    }

    Treasure* pearl = host.pearl();
    if (!pearl)
        return;
    pearl->setVisible(false);
    const engine::WeakRef<engine::Node> shownAgain(pearl);
    stage.scheduleOnce(
        [shownAgain](float) {
            if (engine::Node* node = shownAgain.get())
                node->setVisible(true);
        },
        PEARL_HIDDEN_TIME, PEARL_SHOWN_AGAIN_KEY);
    host.showPearlReward(reward, *pearl);
}

}  // namespace com::kolta::deepfin
