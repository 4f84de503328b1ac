#include "ShopFixture.h"
#include "context/TestContext.h"
#include "engine/render/nodes/Label.h"
#include "screens/MenuLayer.h"

#include <gtest/gtest.h>
#include <vector>

namespace com::kolta::deepfin {
namespace {

constexpr const char* COUNT_KEY = "nextVideo";

class ShopVideoRewardTest : public ShopFixture {
protected:
    // Opens the get-coin tab and starts a video.
    void watchVideo() {
        tap("btn_getcoin");
        tap("item_8/btn_buy");
    }
    // Steps until the reward is paid (the count starts), at most a few seconds; false when it never is.
    bool stepToPayment() {
        return runner.stepUntil([this] { return shop->isScheduled(COUNT_KEY); }, 5 * 60);
    }
    // Frames enough for any video to end.
    void stepPastVideo() { runner.step(static_cast<int>(VIDEO_SECONDS * 60) + 30); }
};

// The whole reward is in the balance and saved at the dismissal; the label then shows the old
// balance and one more coin per 0.03 s tick, on frames 2, 4, 6, 8, 9 and 11 after it.
TEST_F(ShopVideoRewardTest, RewardIsSavedAtDismissalAndCountedInOneCoinPerTick) {
    configureAd(ServiceOutcome::Success, 5);
    openShop(20);
    watchVideo();
    ASSERT_TRUE(stepToPayment());
    EXPECT_FALSE(shop->videoRewardPending);
    EXPECT_EQ(shop->videoRewardAmount, 5);
    EXPECT_EQ(testPlayerValues().totalCoin, 25);
    EXPECT_EQ(storedBalance(), 25);

    const std::vector<std::string> labelAfterFrame = {"20", "20", "20", "21", "21", "22",
                                                      "22", "23", "24", "24", "25"};
    for (size_t frame = 0; frame < labelAfterFrame.size(); ++frame) {
        runner.step();
        EXPECT_EQ(textOf("lb_total_coins"), labelAfterFrame[frame]) << "frame " << frame + 1;
    }
    EXPECT_FALSE(shop->isScheduled(COUNT_KEY));
    runner.step(10);
    EXPECT_EQ(textOf("lb_total_coins"), "25");
    EXPECT_EQ(testPlayerValues().totalCoin, 25);
}

TEST_F(ShopVideoRewardTest, ThePaidRewardShowsItsAmount) {
    configureAd(ServiceOutcome::Success, 5);
    openShop(20);
    watchVideo();
    ASSERT_TRUE(stepToPayment());
    auto* text = dynamic_cast<engine::Label*>(shop->getRewardText());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "+5 COINS");
    runner.step(120);
    EXPECT_EQ(shop->getRewardText(), nullptr);
}

TEST_F(ShopVideoRewardTest, LeavingDuringTheCountKeepsTheWholeReward) {
    configureAd(ServiceOutcome::Success, 5);
    openShop(20);
    watchVideo();
    ASSERT_TRUE(stepToPayment());
    runner.step(4);
    ASSERT_EQ(textOf("lb_total_coins"), "21");
    tap("btn_close");
    runner.step(30);
    ASSERT_EQ(runningShop(), nullptr);
    ASSERT_NE(dynamic_cast<MenuLayer*>(runner.runningScene()->getChildren().front().get()), nullptr);
    EXPECT_EQ(testPlayerValues().totalCoin, 25);
    EXPECT_EQ(storedBalance(), 25);
}

TEST_F(ShopVideoRewardTest, ZeroRewardShowsTheBalanceOnceAndStops) {
    configureAd(ServiceOutcome::Success, 0);
    openShop(20);
    watchVideo();
    ASSERT_TRUE(stepToPayment());
    runner.step(2);
    EXPECT_FALSE(shop->isScheduled(COUNT_KEY));
    EXPECT_EQ(textOf("lb_total_coins"), "20");
    EXPECT_EQ(testPlayerValues().totalCoin, 20);
}

// A video closed early, one that fails to load, or none at all: the dismissal (if any) pays nothing.
TEST_F(ShopVideoRewardTest, NoRewardNoPayment) {
    for (ServiceOutcome outcome :
         {ServiceOutcome::Cancel, ServiceOutcome::Failure, ServiceOutcome::NoVideo}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        configureAd(outcome, 5);
        openShop(20);
        watchVideo();
        stepPastVideo();
        EXPECT_FALSE(shop->isScheduled(COUNT_KEY));
        EXPECT_FALSE(shop->videoRewardPending);
        EXPECT_EQ(testPlayerValues().totalCoin, 20);
        EXPECT_EQ(storedBalance(), 20);
        EXPECT_EQ(textOf("lb_total_coins"), "20");
    }
}

TEST_F(ShopVideoRewardTest, VideoDismissedAfterTheShopIsGonePaysNothing) {
    configureAd(ServiceOutcome::Success, 5);
    openShop(20);
    watchVideo();
    tap("btn_close");
    runner.step(20);  // the 0.25 s fade is over and the shop destroyed
    ASSERT_EQ(runningShop(), nullptr);
    stepPastVideo();
    EXPECT_EQ(testPlayerValues().totalCoin, 20);
    EXPECT_EQ(storedBalance(), 20);
}

}  // namespace
}  // namespace com::kolta::deepfin
