#include "MenuFixture.h"
#include "context/TestContext.h"
#include "engine/base/PlayerNotice.h"
#include "engine/base/Settings.h"
#include "screens/MenuLayer.h"
#include "services/SocialSecrets.h"
#include "services/desktop/DesktopSocialKit.h"

#include <cstdlib>

namespace com::kolta::deepfin {
namespace {

constexpr int COUNT_FRAMES = 3;  // 0.05 s per coin

class MenuShareTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenu();
        // The kit's providers are on only with their keys.
        SocialSecrets secrets{"secret", "key", "key secret", "client"};
        context().services.social->init(secrets.appSecret);
        context().services.social->initProfile(socialProviderConfig(secrets));
    }
    static void shareOutcome(ServiceOutcome outcome) {
        StandInConfig config;
        config.shareOutcome = outcome;
        setStandInConfig(config);
    }
    engine::Node& shareButton(ShareTarget target) const { return *menu->getShareButton(target); }
    int storedCoins() {
        // Reloads first, so the amount comes from what was saved and not from memory. A result of
        // -1 means that nothing was stored under the key.
        engine::Settings::instance().reload();
        return engine::Settings::instance().getInt("key_total_coin", -1);
    }
    // Steps frame by frame until the coin label shows `text`; the frames it took, or -1.
    int framesUntilCoinText(const std::string& text, int limit = 30) {
        // Steps before it looks, so the smallest answer is 1, even for a text that was already
        // showing.
        for (int frames = 1; frames <= limit; ++frames) {
            runner.step();
            if (coinText() == text)
                return frames;
        }
        return -1;
    }
};

TEST_F(MenuShareTest, CompletedFacebookShareCountsTwentyCoinsUpEveryFiftiethOfASecond) {
    ASSERT_EQ(coinText(), "100");
    tapOn(shareButton(ShareTarget::Facebook));
    EXPECT_TRUE(journalHas("event ui_action button_click MenuScene:facebook 0"));
    runner.step(2);  // the login, then the share dialog, each answer one frame later

    EXPECT_EQ(testPlayerValues().totalCoin, 120);
    EXPECT_EQ(storedCoins(), 120);
    EXPECT_EQ(effectsPlayed("sounds/bonus.wav"), 1);
    ASSERT_NE(menu->getBonusText(), nullptr);
    // Drawn over every other part of the menu.
    for (const auto& child : menu->getChildren()) {
        if (child.get() != menu->getBonusText()) {
            EXPECT_LT(child->getLocalZOrder(), menu->getBonusText()->getLocalZOrder());
        }
    }

    // An upper bound only, because part of the first interval may have passed in the two frames
    // above. From the second coin on the spacing must be exactly three frames, so twenty coins
    // take about a second.
    EXPECT_LE(framesUntilCoinText("101"), COUNT_FRAMES);
    for (int coins = 102; coins <= 120; ++coins) {
        SCOPED_TRACE(coins);
        EXPECT_EQ(framesUntilCoinText(std::to_string(coins)), COUNT_FRAMES);
    }
    // Watches for 30 more frames, ten times the spacing of a coin, to show that the count stops at
    // 120.
    EXPECT_EQ(framesUntilCoinText("121"), -1);
    // The bonus text grows for 1.5 s, stays 1.5 s and goes.
    runner.step(3 * 60);
    EXPECT_EQ(menu->getBonusText(), nullptr);
}

TEST_F(MenuShareTest, SecondFacebookShareSkipsTheLoginAndPaysAgain) {
    tapOn(shareButton(ShareTarget::Facebook));
    runner.step(2);
    tapOn(shareButton(ShareTarget::Facebook));
    // One frame is enough here, as only the share dialog has to answer. The total is 100 + 20 +
    // 20.
    runner.step();
    EXPECT_EQ(testPlayerValues().totalCoin, 140);
}

TEST_F(MenuShareTest, ShareThatDoesNotCompletePaysNothing) {
    for (ServiceOutcome outcome : {ServiceOutcome::Failure, ServiceOutcome::Cancel}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        shareOutcome(outcome);
        for (ShareTarget target : {ShareTarget::Facebook, ShareTarget::Twitter, ShareTarget::GooglePlus}) {
            tapOn(shareButton(target));
            // One frame more than a completed share needs, so a payment would have arrived by the
            // check below.
            runner.step(3);
        }
        EXPECT_EQ(testPlayerValues().totalCoin, 100);
        EXPECT_EQ(menu->getBonusText(), nullptr);
    }
}

TEST_F(MenuShareTest, PostedTwitterOrGoogleStoryPaysLikeTheGameOverShare) {
    struct Case {
        ShareTarget target;
        const char* label;
        SocialProvider provider;
    };
    // Carried through both cases, since they share one menu and player: 120 after the first, 140
    // after the second.
    int expectedCoins = 100;
    for (const Case& c : {Case{ShareTarget::Twitter, "MenuScene:twitter", SocialProvider::Twitter},
                          Case{ShareTarget::GooglePlus, "MenuScene:googlePlus", SocialProvider::Google}}) {
        SCOPED_TRACE(c.label);
        tapOn(shareButton(c.target));
        // Read before any frame is stepped, so the provider must be set by the tap itself and not
        // by the answer.
        EXPECT_EQ(menu->shareProvider, c.provider);
        runner.step(2);  // the kit's login, then the story
        expectedCoins += 20;
        EXPECT_EQ(testPlayerValues().totalCoin, expectedCoins);
        EXPECT_TRUE(journalHas(std::string("event ui_action button_click ") + c.label + " 0"));
    }
}

// Without their keys the two providers are off: the buttons say so instead of doing nothing.
TEST_F(MenuShareTest, AShareButtonOfAServiceThatIsOffSaysSo) {
    // Replaces the kit from SetUp with a new one that is never given its keys.
    context().services.social = std::make_unique<com::kolta::DesktopSocialKit>();
    // Empties the list of notices, so that only those from the two taps are compared.
    engine::takePlayerNotices();
    tapOn(shareButton(ShareTarget::Twitter));
    tapOn(shareButton(ShareTarget::GooglePlus));
    EXPECT_EQ(engine::takePlayerNotices(),
              (std::vector<std::string>{"Twitter sharing is not available here",
                                        "Google+ sharing is not available here"}));
    runner.step(2);
    EXPECT_EQ(testPlayerValues().totalCoin, 100);
    EXPECT_TRUE(journalHas("event ui_action button_click MenuScene:twitter 0"));
}

TEST_F(MenuShareTest, LeavingTheMenuStopsListeningToTheServices) {
    tapOn(shareButton(ShareTarget::Facebook));
    // Leaves while the login is still unanswered. The three frames after it are enough for both
    // answers, and they must no longer pay the player.
    runner.run(engine::Scene::create());
    runner.step(3);
    EXPECT_EQ(testPlayerValues().totalCoin, 100);
}

}  // namespace
}  // namespace com::kolta::deepfin
