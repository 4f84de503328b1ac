/*
 * Launches the whole application without a window and checks what it does on the way to the splash
 * and shortly after. SetUp puts known secrets into the environment, recordServices swaps in
 * services that write to a shared journal, and launchWatchingTheSplash performs the launch. Both
 * must act before applicationDidFinishLaunching, since the launch calls the services itself. The
 * later tests step frames to reach the menu, and cover background and foreground, automatic play
 * and damaged settings.
 */
#include "RecordingAudio.h"
#include "RecordingServices.h"
#include "ScreenFixture.h"
#include "app/LaunchTables.h"
#include "engine/base/Log.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "startup/AppDelegate.h"
#include "startup/LaunchOptions.h"

namespace com::kolta::deepfin {
namespace {

// Each row is a variable's name and its value. The same values are expected in the kit's
// configuration and searched for in the log.
constexpr const char* SECRET_VARIABLES[][2] = {
    {"DEEPFIN_SOCIAL_APP_SECRET", "app-secret-7f3a"},
    {"DEEPFIN_TWITTER_CONSUMER_KEY", "tw-key-91bc"},
    {"DEEPFIN_TWITTER_CONSUMER_SECRET", "tw-secret-c0de"},
    {"DEEPFIN_GOOGLE_CLIENT_ID", "google-id-5e5e"},
};

// The launch on a headless 1136x640 frame, with the services recorded and the secrets in the
// environment.
class LaunchSequenceTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const auto& [name, value] : SECRET_VARIABLES)
            setenv(name, value, 1);
        // The launch sets its own search paths.
        engine::FileLookup::instance().setSearchPaths({});
    }
    void TearDown() override {
        for (const auto& variable : SECRET_VARIABLES)
            unsetenv(variable[0]);
        ScreenFixture::TearDown();
    }
    // Analytics is left out because launchWatchingTheSplash installs its own. The social journal
    // also fills kitSecret and kitConfig, which the tests read after the launch.
    void recordServices() {
        PlatformServices& services = app.platformServices();
        services.ads = std::make_unique<JournalAdNetwork>(journal);
        services.facebook = std::make_unique<JournalFacebook>(journal);
        services.social = std::make_unique<JournalSocialKit>(journal, kitSecret, kitConfig);
    }
    // What the analytics saw of the random state and the sounds when the splash reported itself.
    struct AtSplash {
        uint32_t firstDraw = 0;
        size_t audioCalls = 0;
    };
    // The splash has to report itself during applicationDidFinishLaunching, because seen is
    // returned as soon as that call ends. If it did not, both fields would stay zero.
    AtSplash launchWatchingTheSplash() {
        AtSplash seen;
        auto analytics = std::make_unique<RecordingAnalytics>(journal);
        analytics->onScreen = [this, &seen](const std::string& name) {
            if (name != "Splash Screen")
                return;
            // This draw uses up a number, so whatever runs after the splash sees the random
            // sequence one step further on.
            seen.firstDraw = app.context()->random.next();
            // Only the count at this moment is kept, as more audio calls may follow before the
            // launch returns.
            seen.audioCalls = engine::recordedAudioCalls().size();
        };
        app.platformServices().analytics = std::move(analytics);
        EXPECT_TRUE(app.applicationDidFinishLaunching());
        return seen;
    }

    AppDelegate app;
    std::string kitSecret;
    SocialProviderConfig kitConfig;
};

TEST_F(LaunchSequenceTest, CallsTheServicesInOrderAndRunsTheSplash) {
    recordServices();
    launchWatchingTheSplash();
    // Comparing the whole journal catches extra or repeated calls as well as a wrong order.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ad init", "facebook init", "kit init", "kit profile",
                                        "analytics init", "analytics session", "screen Splash Screen"}));
    EXPECT_EQ(kitSecret, "app-secret-7f3a");
    EXPECT_EQ(kitConfig,
              (SocialProviderConfig{
                  {"twitter", {{"consumerKey", "tw-key-91bc"}, {"consumerSecret", "tw-secret-c0de"}}},
                  {"google", {{"clientId", "google-id-5e5e"}}}}));
    engine::Director& director = engine::Director::instance();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director.getDesignResolutionSize().width, 1136);
    EXPECT_EQ(director.getDesignResolutionSize().height, 640);
    // SetUp emptied the list, so these entries can only come from the launch, and their order is
    // part of the check.
    EXPECT_EQ(engine::FileLookup::instance().searchPaths(),
              (std::vector<std::string>{"iphone6plus", "iphone6", "iphone5", "iphonehd", "iphone"}));
    ASSERT_NE(runner.runningScene(), nullptr);
}

TEST_F(LaunchSequenceTest, PreloadsTheThirteenSoundsInOrderBeforeTheSplash) {
    const AtSplash seen = launchWatchingTheSplash();
    const std::vector<engine::AudioCall>& calls = audioCalls();
    ASSERT_EQ(launchSounds().size(), 13u);
    // At least 13 here, but exactly 13 in seen.audioCalls: other calls may come after the splash
    // has reported itself, none before.
    ASSERT_GE(calls.size(), 13u);
    EXPECT_EQ(seen.audioCalls, 13u);
    for (size_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(launchSounds()[i].path);
        EXPECT_EQ(calls[i].path, launchSounds()[i].path);
        // Indexes 0 to 9 are the ten effects, 10 to 12 the three pieces of music.
        EXPECT_EQ(calls[i].op, i < 10 ? engine::AudioOp::PreloadEffect : engine::AudioOp::PreloadMusic);
    }
}

TEST_F(LaunchSequenceTest, SeedsTheRandomSourceBeforeTheSplashWithTheSeedOption) {
    app.launchOptions().seed = 1234;
    const AtSplash seen = launchWatchingTheSplash();
    // A fresh source with the same seed gives the same first number. The two would differ if the
    // seed were set after the splash, or if something had drawn from the source before it.
    EXPECT_EQ(seen.firstDraw, engine::RandomSource(1234).next());
}

TEST_F(LaunchSequenceTest, NeverLogsTheSecrets) {
    // The capture has to start before the launch, which is when the secrets are read.
    // recordServices is not called, so the application's own ad, Facebook and social services do
    // the logging.
    engine::ScopedLogCapture log;
    launchWatchingTheSplash();
    runner.step(31);
    for (const std::string& line : log.lines()) {
        for (const auto& [name, value] : SECRET_VARIABLES)
            EXPECT_EQ(line.find(value), std::string::npos) << line;
    }
}

TEST_F(LaunchSequenceTest, BackgroundStopsTheLoopAndPausesTheMusicForegroundResumesBoth) {
    launchWatchingTheSplash();
    runner.step(31);  // the menu is up and plays its music
    ASSERT_TRUE(engine::Audio::instance().isMusicPlaying());

    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_EQ(audioCalls().back().op, engine::AudioOp::PauseMusic);
    // Stepping the runner while the loop is stopped must leave this count unchanged.
    const uint64_t frames = runner.frameCount();
    runner.step(10);
    EXPECT_EQ(runner.frameCount(), frames);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_EQ(audioCalls().back().op, engine::AudioOp::ResumeMusic);
    EXPECT_TRUE(engine::Audio::instance().isMusicPlaying());
}

TEST_F(LaunchSequenceTest, TheComputerPlayerIsTheApplicationsOwnAndEndsWithIt) {
    LaunchOptions options;
    options.autoplay = true;
    // A fixed seed gives the game the same random numbers on each run, which helps it end within
    // the frame limit below.
    options.seed = 3;
    {
        // The inner scope destroys this application before the next one is launched, so anything
        // of the computer player that outlived it would show up there.
        AppDelegate playing(options);
        ASSERT_TRUE(playing.applicationDidFinishLaunching());
        // Waits at most 1200 frames for the summary to count one finished game.
        ASSERT_TRUE(runner.stepUntil(
            [&] { return playing.autoplaySummaryLine().starts_with("{\"games\":1,"); }, 1200));
    }
    // The next application of the program launches without it: no summary, and nobody presses play.
    AppDelegate next;
    ASSERT_TRUE(next.applicationDidFinishLaunching());
    // The menu is up after about 31 frames, so 600 leave ample time for a leftover player to press
    // play.
    runner.step(600);
    EXPECT_EQ(next.autoplaySummaryLine(), "{}");
    EXPECT_EQ(GameLayer::inScene(engine::Director::instance().getRunningScene()), nullptr);
}

TEST_F(LaunchSequenceTest, BrokenSettingsFileStartsWithDefaultsLogsOnceAndIsRewrittenValid) {
    struct Case {
        const char* name;
        const char* contents;
    };
    // The third text is valid JSON with a value of the wrong type, so it fails at a different
    // point than the first two.
    const Case cases[] = {
        {"truncated", "{\"key_total_coin\": 250, \"key_best_sc"},
        {"not JSON", "coins=250"},
        {"string for an int", "{\"key_total_coin\": \"lots\", \"key_best_score\": 7}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same application is launched again for each case, so the engine has to be cleared of
        // the scene from the round before.
        engine::Director::instance().reset();
        dir_.write("settings.json", c.contents);
        // Capturing starts before reload(), which reads the damaged file, so a message logged
        // there is counted. Exactly one line may mention the settings across the reload, the
        // launch and the first 31 frames.
        engine::ScopedLogCapture log;
        engine::Settings::instance().reload();
        app.applicationDidFinishLaunching();
        runner.step(31);
        // 100 is the starting amount. The 250 that can still be read in the truncated text must
        // not be picked up.
        EXPECT_EQ(app.context()->player.coins(), 100);
        EXPECT_EQ(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& line) { return line.find("settings") != std::string::npos; }),
            1);
        app.context()->player.save();
        engine::Settings::instance().reload();
        // The fallback of -1 differs from the starting amount, so 100 can only be a value that was
        // really stored and read back.
        EXPECT_EQ(engine::Settings::instance().getInt("key_total_coin", -1), 100);
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
