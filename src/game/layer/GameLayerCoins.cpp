/*
 * Puts the pearl in the scene and pays for removed coin sharks, raising the balance at once while
 * coinsNotYetShown keeps the label behind it until the coin lands.
 */
#include "app/SoundHelper.h"
#include "game/layer/GameLayer.h"
#include "game/layer/LayerText.h"
#include "game/objects/Coin.h"
#include "game/objects/Treasure.h"

namespace com::kolta::deepfin {

namespace {
constexpr int PEARL_Z = 5;
}  // namespace

void GameLayer::initPearl() {
    auto pearl = Treasure::create(context.random);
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
    context.sound.playEffect("sounds/bonus.wav");
    // Credited before the flight, so a coin in the air when the game is left is not lost.
    context.player.earnCoins(1);
    context.player.countCoinCollected();
    auto coin = Coin::create();
    // With no coin to fly or no counter to fly to, coinsNotYetShown is left alone and the label
    // catches up at once.
    if (!coin || !coinCount) {
        showCoinBalance();
        return;
    }
    coin->setPosition(position);
    addChild(coin, COIN_Z);
    // From 50 coins the balance is now 51, and the label reads 50 until the landing takes this
    // back.
    coinsNotYetShown += 1;
    coin->flyTo(coinCount->getPosition(), [this] {
        coinsNotYetShown -= 1;
        showCoinBalance();
    });
}

void GameLayer::showCoinBalance() {
    setLabelText(coinCount, std::to_string(context.player.coins() - coinsNotYetShown));
}

}  // namespace com::kolta::deepfin
