#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/layer/LayerText.h"
#include "screens/shop/ShopCatalog.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopParts.h"
#include "services/GAHelper.h"

#include <algorithm>

// The get-coin tab and the ad network's callbacks: a rewarded video's reward is paid at its dismissal.

namespace com::kolta::deepfin {
namespace {

constexpr const char* VIDEO_COUNT_KEY = "nextVideo";
constexpr float REWARD_FONT_SIZE = 40;
// From the balance text's lower-left corner, in world units.
constexpr engine::Vec2 REWARD_TEXT_OFFSET{40, -40};
constexpr float REWARD_TEXT_RISE = 30;
constexpr float REWARD_TEXT_SECONDS = 1.2f;
constexpr float REWARD_FADE_SECONDS = 0.4f;

}  // namespace

void ShopLayer::selectTabGetCoin() {
    engine::ui::Button* watch =
        findButton(engine::findByName(sceneRoot, shopRowName(SHOP_GET_COIN_ROW)), "btn_buy");
    if (!watch)
        return;
    onClick(context.sound, watch, [this](engine::ui::Button*) { btnWatchVideoCallback(); });
}

void ShopLayer::btnWatchVideoCallback() {
    context.analytics.logButtonEvent("Shop Screen:Get Coin Tab:Watch Video", 0);
    context.services.ads->show(AD_LOCATION_LEVEL_COMPLETE);
}

void ShopLayer::onChartboostReward(const std::string&, int reward) {
    engine::logDebug("onChartboostReward");
    videoRewardPending = true;
    videoRewardAmount = reward;
}

void ShopLayer::onChartboostDismiss(const std::string&) {
    engine::logDebug("onChartboostDismiss");
    if (!videoRewardPending)
        return;
    engine::logDebug("onReceive");
    payVideoReward();
}

void ShopLayer::payVideoReward() {
    videoRewardPending = false;
    // The whole reward is credited and saved now: counting it in coin by coin would lose the coins not
    // yet counted if the player left the shop during the count.
    const int coins = std::max(0, videoRewardAmount);
    context.player.addCoins(coins);
    coinsNotYetShown += coins;
    schedule([this](float) { countVideoCoin(); }, VIDEO_COUNT_INTERVAL, VIDEO_COUNT_KEY);
    if (coins > 0)
        showRewardAmount(coins);
}

// "+N COINS" rises from under the balance and fades, so the player sees what the video paid.
void ShopLayer::showRewardAmount(int coins) {
    if (engine::Node* old = rewardText.get())
        old->removeFromParent();
    auto label = makeLabel("+" + std::to_string(coins) + " COINS", DISPLAY_FONT, REWARD_FONT_SIZE);
    engine::Node* balance = getBalanceText();
    if (!label || !balance)
        return;
    label->enableOutline({20, 40, 60, 255}, 2);
    const engine::Vec2 at = balance->convertToWorldSpace({0, 0});
    label->setPosition(at.x + REWARD_TEXT_OFFSET.x, at.y + REWARD_TEXT_OFFSET.y);
    label->runAction(engine::Sequence::create({
        engine::MoveBy::create(REWARD_TEXT_SECONDS, {0, REWARD_TEXT_RISE}),
        engine::FadeOut::create(REWARD_FADE_SECONDS),
        engine::RemoveSelf::create(),
    }));
    rewardText = engine::WeakRef<engine::Node>(label.get());
    addChild(label, Z_REWARD_TEXT);
}

void ShopLayer::countVideoCoin() {
    // Shown against the live balance, so a purchase during the count is shown too.
    showNumber(getBalanceText(), context.player.coins() - coinsNotYetShown);
    if (coinsNotYetShown > 0)
        --coinsNotYetShown;
    else
        unschedule(VIDEO_COUNT_KEY);
}

bool ShopLayer::onChartboostShouldDisplay(const std::string&) {
    engine::logDebug("onChartboostShouldDisplay");
    return true;
}

void ShopLayer::onChartboostCached(const std::string&) {
    engine::logDebug("onChartboostCached");
}
void ShopLayer::onChartboostDisplay(const std::string&) {
    engine::logDebug("onChartboostDisplay");
}
void ShopLayer::onChartboostClose(const std::string&) {
    engine::logDebug("onChartboostClose");
}
void ShopLayer::onChartboostClick(const std::string&) {
    engine::logDebug("onChartboostClick");
}
void ShopLayer::onChartboostFailedToLoad(const std::string&, int) {
    engine::logDebug("onChartboostFailedToLoad");
}
void ShopLayer::onChartboostFailToRecordClick(const std::string&, int) {
    engine::logDebug("onChartboostFailToRecordClick");
}
void ShopLayer::onChartboostConfirmation() {
    engine::logDebug("onChartboostConfirmation");
}
void ShopLayer::onChartboostCompleteStore() {
    engine::logDebug("onChartboostCompleteStore");
}

}  // namespace com::kolta::deepfin
