#include "app/SoundHelper.h"
#include "data/GameData.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/Coin.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

namespace {
constexpr int PEARL_Z = 5;
}  // namespace

void GameLayer::initPearl() {
    auto pearl = Treasure::create();
    if (!pearl)
        return;
    treasure = engine::WeakRef<Treasure>(pearl);
    addChild(pearl, PEARL_Z);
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
    if (!coin || !coinCount) {
        showCoinBalance();
        return;
    }
    coin->setPosition(position);
    addChild(coin, COIN_Z);
    coinsNotYetShown += 1;
    coin->flyTo(coinCount->getPosition(), [this] {
        coinsNotYetShown -= 1;
        showCoinBalance();
    });
}

void GameLayer::showCoinBalance() {
    setLabelText(coinCount, std::to_string(GameData::getInstance()->totalCoin - coinsNotYetShown));
}

}  // namespace com::kolta::deepfin
