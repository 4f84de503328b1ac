/*
 * Adds the pearl to the layer and pays a coin for a removed shark of a kind that drops one. The
 * balance is credited and saved at once, while the label waits for the flying coin;
 * coinsNotYetShown holds the difference.
 */
#include "app/SoundHelper.h"
#include "data/GameData.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Coin.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

void GameLayer::initPearl() {
    auto pearl = Treasure::create();
    if (!pearl)
        return;
    addChild(pearl, TAG_PEARL, TAG_PEARL);
    placePearl();
}

void GameLayer::sharkRemoved(Shark& shark) {
    if (dropsCoin(shark.getKind()))
        getCoinBonus(shark.getPosition());
}

void GameLayer::getCoinBonus(engine::Vec2 position) {
    SoundHelper::getInstance()->playEffect("sounds/bonus.wav");
    // Credited before the flight, so a coin in the air when the game is left is not lost.
    auto* data = GameData::getInstance();
    data->totalCoin = addToStoredCount(data->totalCoin, 1);
    data->coinsEarned += 1;
    data->save();
    data->coinsCollected += 1;
    auto coin = Coin::create();
    auto* label = getChildByTag(TAG_COIN_LABEL);
    // With no flight to wait for, the count of unshown coins stays as it is.
    if (!coin || !label) {
        showCoinBalance();
        return;
    }
    coin->setPosition(position);
    addChild(coin, COIN_Z);
    // With a balance of 12 and two coins in the air the label shows 10, then 11 and 12 as they
    // land.
    coinsNotYetShown += 1;
    coin->flyTo(label->getPosition(), [this] {
        coinsNotYetShown -= 1;
        showCoinBalance();
    });
}

void GameLayer::showCoinBalance() {
    setLabelNumber(TAG_COIN_LABEL, GameData::getInstance()->totalCoin - coinsNotYetShown);
}

}  // namespace com::kolta::deepfin
