#include "ServiceFixture.h"
#include "services/ShareSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace com::kolta {
namespace {

using Events = std::vector<std::string>;

// Acts as the menu and the game over popup do: a successful login opens the share dialog.
class SharingScreen : public FacebookListener {
public:
    explicit SharingScreen(PlatformServices& services) : services_(services) {}

    Events events;

    void share() {
        if (services_.facebook->isLoggedIn())
            services_.facebook->dialog(gameShareInfo());
        else
            services_.facebook->login();
    }

    void onLogin(bool loggedIn, const std::string&) override {
        events.push_back(loggedIn ? "login ok" : "login failed");
        if (loggedIn)
            services_.facebook->dialog(gameShareInfo());
    }
    void onSharedSuccess(const std::string&) override { events.push_back("shared"); }
    void onSharedFailed(const std::string&) override { events.push_back("share failed"); }
    void onSharedCancel() override { events.push_back("share cancelled"); }
    // This callback and the two below are recorded although no test expects them, so a stray one
    // makes the comparison of events fail.
    void onAPI(const std::string&, const std::string&) override { events.push_back("api"); }
    void onPermission(bool, const std::string&) override { events.push_back("permission"); }
    void onFetchFriends(bool, const std::string&) override { events.push_back("friends"); }

private:
    PlatformServices& services_;
};

class FacebookTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        services_.facebook->init();
        services_.facebook->setListener(&screen_);
    }
    static void configureOutcomes(ServiceOutcome login, ServiceOutcome share) {
        StandInConfig config;
        config.loginOutcome = login;
        config.shareOutcome = share;
        configure(config);
    }
    // It keeps a reference to services_, so share() follows when a test replaces
    // services_.facebook. The listener registration does not follow and must be made again.
    SharingScreen screen_{services_};
};

TEST_F(FacebookTest, LoginThenShareEndsAsConfigured) {
    struct Case {
        const char* name;
        ServiceOutcome login;
        ServiceOutcome share;
        Events events;
        bool loggedIn;
    };
    // A cancelled login reaches the screen as onLogin(false), just as a failed one does. Those two
    // rows set share to Success to show that no dialog follows.
    const Case cases[] = {
        {"shared", ServiceOutcome::Success, ServiceOutcome::Success, {"login ok", "shared"}, true},
        {"share fails", ServiceOutcome::Success, ServiceOutcome::Failure, {"login ok", "share failed"}, true},
        {"share cancelled",
         ServiceOutcome::Success,
         ServiceOutcome::Cancel,
         {"login ok", "share cancelled"},
         true},
        {"login fails", ServiceOutcome::Failure, ServiceOutcome::Success, {"login failed"}, false},
        {"login cancelled", ServiceOutcome::Cancel, ServiceOutcome::Success, {"login failed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object starts logged out. Kept from the first case, the login would make share()
        // skip straight to the dialog.
        services_.facebook = std::make_unique<com::kolta::DesktopFacebook>();
        services_.facebook->setListener(&screen_);
        screen_.events.clear();
        configureOutcomes(c.login, c.share);

        screen_.share();
        EXPECT_TRUE(screen_.events.empty()) << "nothing may arrive inside the call";
        runner_.step();
        // The ASSERT guards the call to front() on the next line.
        ASSERT_FALSE(screen_.events.empty());
        EXPECT_EQ(screen_.events.front(), c.events.front()) << "login answers on the next frame";
        // The dialog is opened from inside onLogin, so its answer needs further frames. The spare
        // ones would also reveal an extra callback.
        runner_.step(3);
        EXPECT_EQ(screen_.events, c.events);
        EXPECT_EQ(services_.facebook->isLoggedIn(), c.loggedIn);
    }
}

TEST_F(FacebookTest, ALoggedInUserSharesWithoutLoggingInAgain) {
    screen_.share();
    runner_.step(3);
    // Drops "login ok" and "shared" from the first round, leaving only what the second share()
    // causes.
    screen_.events.clear();
    screen_.share();
    runner_.step();
    EXPECT_EQ(screen_.events, Events{"shared"});
}

// Calls dialog directly, past the login check in share(), to show that the service makes its own
// check.
TEST_F(FacebookTest, ShareWhileLoggedOutFails) {
    services_.facebook->dialog(gameShareInfo());
    runner_.step();
    EXPECT_EQ(screen_.events, Events{"share failed"});
}

TEST_F(FacebookTest, NothingArrivesAfterTheListenerIsRemoved) {
    screen_.share();
    services_.facebook->removeListener();
    runner_.step(5);
    EXPECT_TRUE(screen_.events.empty());
    // The login itself still completes. Only its report is dropped, and with it the dialog that
    // onLogin would have opened.
    EXPECT_TRUE(services_.facebook->isLoggedIn());
}

TEST(ShareSettingsTest, ShareRecordAndTextAreTheGamesOwn) {
    using namespace deepfin;
    EXPECT_EQ(shareContent, "Check out this amazing game!\n\n App Store:\n " + appStoreLink +
                                "\n Google Play:\n " + googlePlayLink);
    const FacebookShareInfo info = gameShareInfo();
    EXPECT_EQ(info.type, FacebookShareType::Link);
    EXPECT_EQ(info.link, googlePlayLink);
    EXPECT_EQ(info.title, shareDialogTitle);
    EXPECT_EQ(info.text, shareContent);
    EXPECT_EQ(info.image, screenShotLink);
    const SocialStory story = gameStory();
    EXPECT_EQ(story.message, shareContent);
    EXPECT_EQ(story.link, googlePlayLink);
    // Only the message and the link of the story are filled.
    EXPECT_TRUE(story.name.empty() && story.caption.empty() && story.description.empty() &&
                story.picture.empty());
}

}  // namespace
}  // namespace com::kolta
