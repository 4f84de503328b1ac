#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/shop/ShopCatalog.h"
#include "screens/shop/ShopLayer.h"
#include "screens/shop/ShopParts.h"
#include "services/GAHelper.h"

#include <algorithm>

// The get-coin tab and the ad network's callbacks: a rewarded video's reward is paid at its dismissal.

namespace com::kolta::deepfin {
namespace {

constexpr const char* VIDEO_COUNT_KEY = "nextVideo";
constexpr int WATCH_VIDEO_TAG = 3;

}  // namespace

void ShopLayer::selectTabGetCoin() {
    engine::ui::Button* watch =
        findButton(engine::findByName(sceneRoot, shopRowName(SHOP_GET_COIN_ROW)), "btn_buy");
    if (!watch)
        return;
    watch->setTag(WATCH_VIDEO_TAG);
    onClick(watch, [this](engine::ui::Button*) { btnWatchVideoCallback(); });
}

void ShopLayer::btnWatchVideoCallback() {
    GAHelper::logButtonEvent("Shop Screen:Get Coin Tab:Watch Video", 0);
    adNetwork().show(AD_LOCATION_LEVEL_COMPLETE);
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
    GameData* data = GameData::getInstance();
    data->totalCoin = addToStoredCount(data->totalCoin, coins);
    data->save();
    coinsNotYetShown += coins;
    schedule([this](float) { countVideoCoin(); }, VIDEO_COUNT_INTERVAL, VIDEO_COUNT_KEY);
}

void ShopLayer::countVideoCoin() {
    // Shown against the live balance, so a purchase during the count is shown too.
    showNumber(findText(sceneRoot, "lb_total_coins"), GameData::getInstance()->totalCoin - coinsNotYetShown);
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
