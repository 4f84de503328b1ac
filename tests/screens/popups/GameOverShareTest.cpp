/*
 * Checks sharing from the game-over popup: who is paid, when a story is posted and what the share
 * menu does. The share helper calls the popup's button callbacks directly, and the outcome comes
 * back through service events, so most tests step some frames before they look at the balance.
 * Tests about payment use the desktop kit with set outcomes, while tests about posting swap in a
 * kit that only records and send the login event themselves. The swap comes before openWith, so
 * the popup is opened with the recording kit in place.
 */
#include "GameOverFixture.h"
#include "engine/base/PlayerNotice.h"
#include "engine/platform/Director.h"
#include "screens/popups/SharingReward.h"
#include "services/SocialKitEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace popups_test {
namespace {

using com::kolta::ServiceOutcome;
using com::kolta::SocialProvider;
using com::kolta::deepfin::ShareTarget;

// A social kit that only records the stories it is asked to post.
class RecordingSocialKit : public com::kolta::SocialKit {
public:
    // The kit keeps a reference to the test's list, so the list must live as long as stories can
    // still be posted.
    explicit RecordingSocialKit(std::vector<SocialProvider>& stories) : stories_(stories) {}
    void init(const std::string&) override {}
    void initProfile(const com::kolta::SocialProviderConfig&) override {}
    // Never being logged in makes a tap ask for a login first instead of posting straight away.
    bool isLoggedIn(SocialProvider) const override { return false; }
    // No event follows from here; a test sends the login-finished event itself and so decides when
    // it comes.
    void login(SocialProvider) override {}
    void updateStory(SocialProvider provider, const com::kolta::SocialStory&) override {
        stories_.push_back(provider);
    }

private:
    std::vector<SocialProvider>& stories_;
};

class GameOverShareTest : public GameOverFixture {
protected:
    void SetUp() override {
        GameOverFixture::SetUp();
        // The desktop kit's providers are on only with their keys.
        context().services.social->init("app-secret");
        context().services.social->initProfile(
            {{"twitter", {{"consumerKey", "key"}, {"consumerSecret", "secret"}}},
             {"google", {{"clientId", "id"}}}});
    }

    // Calling the callbacks directly means the share menu need not be open. Any provider other
    // than Twitter and Google, None included, goes to Facebook.
    void share(SocialProvider provider) {
        if (provider == SocialProvider::Twitter)
            popup_->btnTwitterCallback(nullptr);
        else if (provider == SocialProvider::Google)
            popup_->btnGooglePlusCallback(nullptr);
        else
            popup_->btnFacebookCallback(nullptr);
    }
    bool bonusTextShown() const { return popup_->getBonusText() != nullptr; }
};

TEST_F(GameOverShareTest, EachCompletedSharePaysTwentyCoinsSavedAtOnceAndCountsTheLabel) {
    openWith(5, 50, 100);
    const SocialProvider providers[] = {SocialProvider::None, SocialProvider::Twitter};  // None: Facebook
    int balance = 100;
    for (SocialProvider provider : providers) {
        SCOPED_TRACE(static_cast<int>(provider));
        clearSounds();
        share(provider);
        // The frame of the payment is left open within a limit of 10, and the label's timing below
        // is counted from there.
        runner_.stepUntil([&] { return data().totalCoin != balance; }, 10);
        // The balance jumps by the whole 20 at once; only the label climbs coin by coin.
        ASSERT_EQ(data().totalCoin, balance + 20);
        EXPECT_EQ(effectsPlayed("sounds/bonus.wav"), 1);
        EXPECT_TRUE(bonusTextShown());
        std::vector<std::string> shown;
        int lastChange = 0;
        // 80 frames run past the expected end at 72. A coin takes 3.6 frames, so a 21st would show
        // by frame 76 and be caught.
        for (int frame = 1; frame <= 80; ++frame) {
            const std::string before = coinLabel()->getString();
            runner_.step();
            if (coinLabel()->getString() != before) {
                shown.push_back(coinLabel()->getString());
                lastChange = frame;
            }
        }
        // Each value in between must appear once and in order: 101 to 120 after the first share,
        // 121 to 140 after the second.
        std::vector<std::string> expected;
        for (int coin = 1; coin <= 20; ++coin)
            expected.push_back(std::to_string(balance + coin));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(lastChange, 72);  // one coin every 0.06 s: 20 coins in 1.2 s
        balance += 20;
    }
    EXPECT_EQ(balance, 140);
    // The test never saves after openWith, so 140 can only come back if each payment was saved by
    // the game.
    reloadAsNewProcess();
    EXPECT_EQ(data().totalCoin, 140);
}

TEST_F(GameOverShareTest, FailedOrCancelledLoginsAndSharesPayNothing) {
    struct Case {
        const char* name;
        SocialProvider provider;  // None: Facebook
        ServiceOutcome login;
        ServiceOutcome share;
    };
    // Where the login is the step that goes wrong, the share is set to succeed, so only the failed
    // login can hold the payment back.
    const Case cases[] = {
        {"Facebook login fails", SocialProvider::None, ServiceOutcome::Failure, ServiceOutcome::Success},
        {"Facebook share fails", SocialProvider::None, ServiceOutcome::Success, ServiceOutcome::Failure},
        {"Facebook share cancelled", SocialProvider::None, ServiceOutcome::Success, ServiceOutcome::Cancel},
        {"Twitter login cancelled", SocialProvider::Twitter, ServiceOutcome::Cancel, ServiceOutcome::Success},
        {"Twitter story fails", SocialProvider::Twitter, ServiceOutcome::Success, ServiceOutcome::Failure},
        {"Google+ story cancelled", SocialProvider::Google, ServiceOutcome::Success, ServiceOutcome::Cancel},
    };
    // One popup serves all cases, so a coin paid in one would also show in the cases after it.
    openWith(5, 50, 100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        com::kolta::StandInConfig config;
        config.loginOutcome = c.login;
        config.shareOutcome = c.share;
        com::kolta::setStandInConfig(config);
        clearSounds();
        share(c.provider);
        // A successful share pays within 10 frames in the test above, so 30 leave time for a wrong
        // payment to show.
        runner_.step(30);
        EXPECT_EQ(data().totalCoin, 100);
        EXPECT_EQ(effectsPlayed("sounds/bonus.wav"), 0);
        EXPECT_FALSE(bonusTextShown());
    }
}

TEST_F(GameOverShareTest, ALoginFinishedEventPostsOnlyForAChosenProvider) {
    std::vector<SocialProvider> stories;
    context().services.social = std::make_unique<RecordingSocialKit>(stories);
    openWith(5, 50, 100);
    // The event names Twitter while Google is tapped below. The story must go to the provider the
    // player chose, not to the one in the event.
    com::kolta::SocialEvent event{SocialProvider::Twitter, ""};
    auto& events = engine::Director::instance().getEventDispatcher();
    events.dispatchCustomEvent(com::kolta::SOCIAL_EVENT_LOGIN_FINISHED, &event);
    // With nothing tapped yet, a finished login belongs to no share and must post nothing.
    EXPECT_TRUE(stories.empty());
    popup_->btnGooglePlusCallback(nullptr);  // logged out: asks the kit to log in first
    EXPECT_TRUE(stories.empty());
    events.dispatchCustomEvent(com::kolta::SOCIAL_EVENT_LOGIN_FINISHED, &event);
    // No frame is stepped in between: the popup posts while the event is being dispatched.
    EXPECT_EQ(stories, std::vector{SocialProvider::Google});
    EXPECT_TRUE(analyticsHas("event", "GameOverScene:GooglePlus"));
}

// A watched recording replays the player's share taps: they must not log in or post in the viewer's name.
TEST_F(GameOverShareTest, WhileSharingIsHeldATapSaysSharingIsOffAndReachesNoService) {
    std::vector<SocialProvider> stories;
    context().services.social = std::make_unique<RecordingSocialKit>(stories);
    openWith(5, 50, 100);
    // Drops notices from before, since the check below compares the whole list.
    engine::takePlayerNotices();
    context().services.holds.sharing = true;
    for (SocialProvider provider : {SocialProvider::None, SocialProvider::Twitter, SocialProvider::Google}) {
        SCOPED_TRACE(static_cast<int>(provider));
        clearSounds();
        share(provider);
        // A login finishing after the held tap must not post either, so the tap may not leave a
        // provider chosen.
        com::kolta::SocialEvent event{provider, ""};
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            com::kolta::SOCIAL_EVENT_LOGIN_FINISHED, &event);
        runner_.step(30);
        // The tap still gives its click and, as checked at the end, its analytics event; only the
        // services are kept out.
        EXPECT_EQ(effectsPlayed("sounds/button.wav"), 1);
        EXPECT_EQ(engine::takePlayerNotices(),
                  std::vector<std::string>{"Sharing is off while a recorded game is watched"});
    }
    context().services.holds.sharing = false;
    EXPECT_TRUE(stories.empty());
    EXPECT_EQ(data().totalCoin, 100);
    EXPECT_TRUE(analyticsHas("event", "GameOverScene:Twitter"));
}

TEST_F(GameOverShareTest, AfterItsExitThePopupHearsNoServiceAnyMore) {
    openWith(5, 50, 100);
    // Starts a share that could still finish after the popup has left the scene.
    popup_->btnFacebookCallback(nullptr);
    // Holding a reference keeps the popup alive after its removal, so the test shows that leaving
    // the scene ends the listening, not destruction.
    engine::Ref<GameOverLayer> kept(popup_);
    popup_->removeFromParent();
    com::kolta::SocialEvent event{SocialProvider::Twitter, ""};
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
        com::kolta::SOCIAL_EVENT_ACTION_FINISHED, &event);
    runner_.step(30);
    EXPECT_EQ(data().totalCoin, 100);
}

TEST_F(GameOverShareTest, ShareButtonFansTheThreeItemsOutAndFoldsThemAway) {
    openWith(5, 50, 100);
    engine::Node* button = popup_->getShareButton();
    engine::Node* menu = popup_->getShareMenu();
    const engine::Size size = button->getContentSize();
    // The menu sits on the share button on screen.
    EXPECT_EQ(menu->convertToWorldSpace({0, 0}),
              button->getParent()->convertToWorldSpace(button->getPosition()));
    struct Item {
        ShareTarget target;
        engine::Vec2 open;
    };
    // The open places are multiples of the share button's size: one column 1.5 widths to the
    // right, with the items 1.1 heights apart.
    const Item items[] = {
        {ShareTarget::Facebook, {1.5f * size.width, 1.8f * size.height}},
        {ShareTarget::GooglePlus, {1.5f * size.width, 0.7f * size.height}},
        {ShareTarget::Twitter, {1.5f * size.width, -0.4f * size.height}},
    };
    runner_.tap(screenCentreOf(*button));
    EXPECT_TRUE(menu->isVisible());
    // Fanning out takes a quarter of a second, 15 frames; the positions are exact only once it has
    // ended.
    runner_.step(15);
    for (const auto& item : items)
        EXPECT_EQ(popup_->getShareItem(item.target)->getPosition(), item.open);

    // Leaves only the item's own click to be counted below.
    clearSounds();
    runner_.tap(screenCentreOf(*popup_->getShareItem(ShareTarget::Facebook)));
    EXPECT_TRUE(analyticsHas("event", "GameOver Screene:Share Facebook"));
    EXPECT_EQ(effectsPlayed("sounds/button.wav"), 1);
    runner_.step(5);
    // The item leads to the same reward as the direct callbacks: 100 and 20 more.
    EXPECT_EQ(data().totalCoin, 120);

    runner_.tap(screenCentreOf(*button));
    // The menu must stay visible while the items fold in and be hidden on the 15th frame, not at
    // the tap.
    runner_.step(14);
    EXPECT_TRUE(menu->isVisible());
    runner_.step(1);
    EXPECT_FALSE(menu->isVisible());
    for (const auto& item : items)
        EXPECT_EQ(popup_->getShareItem(item.target)->getPosition(), engine::Vec2());
}

}  // namespace
}  // namespace popups_test
