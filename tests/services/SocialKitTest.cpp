/*
 * Runs the desktop social kit from secrets to posted story and checks the events it sends through
 * the engine's dispatcher. Secrets are read from the environment or secrets.json, turned into a
 * provider table and handed to the kit. A login then reports through an event whose handler posts
 * the story, and that ends in a second event. The remaining tests cover how secrets are looked up
 * and that their values stay out of the log.
 */
#include "ServiceFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "services/SocialKitEvents.h"
#include "services/SocialSecrets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace com::kolta {
namespace {

using Events = std::vector<std::string>;

// The order matters: setSecretEnvironment assigns these by index. The values are distinctive, so
// finding one in a log line can only mean a leak.
const char* const SECRET_VALUES[] = {"s3cr3t-app", "tw-key-123", "tw-secret-456", "g-client-789"};

// Must run before initFromSecrets, which reads the environment at that moment. The fixture's
// TearDown removes the variables again.
void setSecretEnvironment() {
    setenv("DEEPFIN_SOCIAL_APP_SECRET", SECRET_VALUES[0], 1);
    setenv("DEEPFIN_TWITTER_CONSUMER_KEY", SECRET_VALUES[1], 1);
    setenv("DEEPFIN_TWITTER_CONSUMER_SECRET", SECRET_VALUES[2], 1);
    setenv("DEEPFIN_GOOGLE_CLIENT_ID", SECRET_VALUES[3], 1);
}

// Subscribes to every kit event and acts as the share screens do: a finished login posts the story.
class SocialKitTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        auto& dispatcher = engine::Director::instance().getEventDispatcher();
        for (const char* name :
             {SOCIAL_EVENT_LOGIN_FINISHED, SOCIAL_EVENT_LOGIN_FAILED, SOCIAL_EVENT_LOGIN_CANCELLED,
              SOCIAL_EVENT_ACTION_FINISHED, SOCIAL_EVENT_ACTION_FAILED, SOCIAL_EVENT_ACTION_CANCELLED}) {
            // The name is captured by value because the loop variable is gone by the time an event
            // arrives. The user data is an untyped pointer, so the cast relies on these events
            // carrying a SocialEvent.
            dispatcher.addCustomEventListener(name, [this, name](engine::EventCustom& event) {
                const auto* info = static_cast<const SocialEvent*>(event.getUserData());
                events_.push_back(std::string(name) + " " + socialProviderName(info->provider));
                // Wrapping the name in std::string compares the characters, not the two pointers.
                if (std::string(name) == SOCIAL_EVENT_LOGIN_FINISHED)
                    services_.social->updateStory(info->provider, gameStory());
            });
        }
    }
    // The launch's initSocialProfile.
    void initFromSecrets() {
        // A kit takes part in logins only after both calls, so a test that replaces
        // services_.social has to run this again.
        const SocialSecrets secrets = readSocialSecrets();
        services_.social->init(secrets.appSecret);
        services_.social->initProfile(socialProviderConfig(secrets));
    }
    void share(SocialProvider provider) {
        if (services_.social->isLoggedIn(provider))
            services_.social->updateStory(provider, gameStory());
        else
            services_.social->login(provider);
    }
    // Counts matching lines, not occurrences: a line that holds the text twice counts once.
    static int linesContaining(const engine::ScopedLogCapture& capture, const std::string& text) {
        return static_cast<int>(std::count_if(capture.lines().begin(), capture.lines().end(),
                                              [&](const std::string& l) { return l.find(text) != l.npos; }));
    }

    Events events_;
};

TEST_F(SocialKitTest, WithoutSecretsBothProvidersStayOffAndSaySoOnce) {
    // The capture starts before the kit is set up, because a provider's state is logged during
    // initFromSecrets, ahead of any share.
    engine::ScopedLogCapture capture;
    initFromSecrets();
    for (SocialProvider provider : {SocialProvider::Twitter, SocialProvider::Google}) {
        share(provider);
        // The repeated share and the direct updateStory must neither start a login nor repeat the
        // "off" line, which is why the counts below are exact.
        share(provider);
        services_.social->updateStory(provider, gameStory());
        EXPECT_FALSE(services_.social->isLoggedIn(provider));
    }
    runner_.step(5);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(linesContaining(capture, "twitter off"), 1);
    EXPECT_EQ(linesContaining(capture, "google off"), 1);
    EXPECT_EQ(linesContaining(capture, "login twitter"), 0);
}

TEST_F(SocialKitTest, AProviderMissingOneKeyIsOffAndTheOtherWorks) {
    setSecretEnvironment();
    unsetenv("DEEPFIN_TWITTER_CONSUMER_SECRET");
    engine::ScopedLogCapture capture;
    initFromSecrets();
    // The line tells which keys are set but not what they hold, so a missing one can be found
    // without exposing the others.
    EXPECT_EQ(
        linesContaining(capture, "twitter off (app secret set, consumerKey set, consumerSecret not set)"), 1);
    EXPECT_EQ(linesContaining(capture, "google on"), 1);
    share(SocialProvider::Twitter);
    share(SocialProvider::Google);
    // Twitter was asked first yet adds nothing to the list. Google's login and story both fit into
    // these three frames.
    runner_.step(3);
    EXPECT_EQ(events_, (Events{std::string(SOCIAL_EVENT_LOGIN_FINISHED) + " google",
                               std::string(SOCIAL_EVENT_ACTION_FINISHED) + " google"}));
}

TEST_F(SocialKitTest, LoginThenStoryEndsAsConfigured) {
    struct Case {
        const char* name;
        ServiceOutcome login;
        ServiceOutcome share;
        Events events;
    };
    // A std::string, so that + joins it to the event names, which are plain character pointers.
    const std::string tw = " twitter";
    const Case cases[] = {
        {"posted",
         ServiceOutcome::Success,
         ServiceOutcome::Success,
         {SOCIAL_EVENT_LOGIN_FINISHED + tw, SOCIAL_EVENT_ACTION_FINISHED + tw}},
        {"post fails",
         ServiceOutcome::Success,
         ServiceOutcome::Failure,
         {SOCIAL_EVENT_LOGIN_FINISHED + tw, SOCIAL_EVENT_ACTION_FAILED + tw}},
        {"post cancelled",
         ServiceOutcome::Success,
         ServiceOutcome::Cancel,
         {SOCIAL_EVENT_LOGIN_FINISHED + tw, SOCIAL_EVENT_ACTION_CANCELLED + tw}},
        {"login fails", ServiceOutcome::Failure, ServiceOutcome::Success, {SOCIAL_EVENT_LOGIN_FAILED + tw}},
        {"login cancelled",
         ServiceOutcome::Cancel,
         ServiceOutcome::Success,
         {SOCIAL_EVENT_LOGIN_CANCELLED + tw}},
    };
    setSecretEnvironment();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new kit has no login left over from the case before. The listeners sit on the
        // dispatcher, not on the kit, so they need no new registration.
        services_.social = std::make_unique<com::kolta::DesktopSocialKit>();
        initFromSecrets();
        events_.clear();
        StandInConfig config;
        config.loginOutcome = c.login;
        config.shareOutcome = c.share;
        configure(config);

        share(SocialProvider::Twitter);
        EXPECT_TRUE(events_.empty()) << "nothing may arrive inside the call";
        runner_.step();
        // Exactly one event shows that the story's result does not share a frame with the login
        // that started it.
        EXPECT_EQ(events_.size(), 1u) << "the login finishes on the next frame, the story a frame later";
        runner_.step(3);
        EXPECT_EQ(events_, c.events);
        EXPECT_EQ(services_.social->isLoggedIn(SocialProvider::Twitter), c.login == ServiceOutcome::Success);
    }
}

TEST_F(SocialKitTest, SecretValuesNeverReachTheLog) {
    setSecretEnvironment();
    engine::ScopedLogCapture capture;
    initFromSecrets();
    share(SocialProvider::Twitter);
    share(SocialProvider::Google);
    runner_.step(5);
    // Two providers with a login and a story each make four events. Without this check, and the
    // one for a non-empty log, the search below could pass because nothing had run.
    ASSERT_EQ(events_.size(), 4u);
    ASSERT_FALSE(capture.lines().empty());
    for (const std::string& line : capture.lines())
        for (const char* secret : SECRET_VALUES)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(SocialKitTest, SecretsComeFromTheEnvironmentBeforeTheFile) {
    dir_.write("secrets.json", R"({"social_app_secret": "from-file", "twitter_consumer_key": "file-key",
                                   "google_client_id": 42})");
    // Precedence is decided per value: this key hides "file-key", while the app secret, absent
    // from the environment, still comes from the file.
    setenv("DEEPFIN_TWITTER_CONSUMER_KEY", "env-key", 1);
    const SocialSecrets secrets = readSocialSecrets();
    EXPECT_EQ(secrets.appSecret, "from-file");
    EXPECT_EQ(secrets.twitterConsumerKey, "env-key");
    EXPECT_EQ(secrets.twitterConsumerSecret, "");
    EXPECT_EQ(secrets.googleClientId, "");  // not a string: not set
    const SocialProviderConfig config = socialProviderConfig(secrets);
    EXPECT_EQ(config.at("twitter").at("consumerKey"), "env-key");
    // The entry is present even though the client id is empty, so a missing secret shows as an
    // empty value and not as a missing key.
    EXPECT_EQ(config.at("google").count("clientId"), 1u);
}

TEST_F(SocialKitTest, BrokenSecretsFileLogsOneLineWithoutItsContents) {
    // The string is never closed, so the file does not parse and not even the app secret it begins
    // with is used.
    dir_.write("secrets.json", R"({"social_app_secret": "half-written-secr)");
    engine::ScopedLogCapture capture;
    const SocialSecrets secrets = readSocialSecrets();
    EXPECT_EQ(secrets.appSecret, "");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("secrets.json"), std::string::npos);
    // A parse message that quoted the text around the error would put part of a secret into the
    // log.
    EXPECT_EQ(capture.lines()[0].find("half-written"), std::string::npos);
}

}  // namespace
}  // namespace com::kolta
