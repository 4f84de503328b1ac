/*
 * Checks how the service settings are put together from defaults, services.json and environment
 * variables, with later sources winning over earlier ones. The tests call readStandInConfig()
 * directly and inspect the returned structure, so no service has to run. Input that cannot be used
 * costs one log line and leaves the default in place.
 */
#include "ServiceFixture.h"
#include "engine/base/Log.h"
#include "services/desktop/StandInConfig.h"

#include <gtest/gtest.h>

namespace com::kolta {
namespace {

class StandInConfigTest : public ServiceFixture {};

TEST_F(StandInConfigTest, DefaultsWithoutFileOrEnvironment) {
    const StandInConfig config = readStandInConfig();
    EXPECT_EQ(config.adOutcome, ServiceOutcome::Success);
    EXPECT_EQ(config.adReward, 10);
    EXPECT_EQ(config.loginOutcome, ServiceOutcome::Success);
    EXPECT_EQ(config.shareOutcome, ServiceOutcome::Success);
}

TEST_F(StandInConfigTest, FileIsReadAndTheEnvironmentWins) {
    // The file sets all four values, and the environment then replaces two. The reward goes from
    // 30 to 55, while the ad and login outcomes still come from the file.
    dir_.write(
        "services.json",
        R"({"ad_outcome": "no_video", "ad_reward": 30, "login_outcome": "cancel", "share_outcome": "failure"})");
    setenv("DEEPFIN_SHARE_OUTCOME", "cancel", 1);
    setenv("DEEPFIN_AD_REWARD", "55", 1);
    const StandInConfig config = readStandInConfig();
    EXPECT_EQ(config.adOutcome, ServiceOutcome::NoVideo);
    EXPECT_EQ(config.adReward, 55);
    EXPECT_EQ(config.loginOutcome, ServiceOutcome::Cancel);
    EXPECT_EQ(config.shareOutcome, ServiceOutcome::Cancel);
}

TEST_F(StandInConfigTest, UnreadableValuesLogOneLineEachAndKeepTheDefault) {
    struct Case {
        const char* variable;
        const char* value;
    };
    const Case cases[] = {
        {"DEEPFIN_AD_OUTCOME", "sometimes"},
        {"DEEPFIN_AD_REWARD", "12coins"},
        {"DEEPFIN_SHARE_OUTCOME", "no_video"},  // only ads can lack a video
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // Clears the variable of the previous case, whose bad value would otherwise add a second
        // log line.
        for (const char* name : SERVICE_VARIABLES)
            unsetenv(name);
        setenv(c.variable, c.value, 1);
        engine::ScopedLogCapture capture;
        const StandInConfig config = readStandInConfig();
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(config.adOutcome, ServiceOutcome::Success);
        EXPECT_EQ(config.adReward, 10);
        EXPECT_EQ(config.shareOutcome, ServiceOutcome::Success);
    }
}

TEST_F(StandInConfigTest, BrokenFileLogsOneLineAndGivesDefaults) {
    // This is not JSON at all, so the whole file is dropped with one line, not one for each
    // setting, and the cancel in it has no effect.
    dir_.write("services.json", "ad_outcome=cancel");
    engine::ScopedLogCapture capture;
    const StandInConfig config = readStandInConfig();
    EXPECT_EQ(config.adOutcome, ServiceOutcome::Success);
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
}  // namespace com::kolta
