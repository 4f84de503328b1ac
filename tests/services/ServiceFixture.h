#pragma once

#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "engine/base/DataDir.h"
#include "engine/platform/HeadlessRunner.h"
#include "services/PlatformServices.h"
#include "services/desktop/DesktopAdNetwork.h"
#include "services/desktop/DesktopFacebook.h"
#include "services/desktop/DesktopSocialKit.h"
#include "services/desktop/JsonlAnalytics.h"
#include "services/desktop/StandInConfig.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

// A clean engine stepped in exact frames, a fresh data directory, fresh desktop stand-ins (`services_`) and a
// chosen stand-in configuration, with none of the service variables in the environment.
class ServiceFixture : public testing::Test {
protected:
    static constexpr const char* SERVICE_VARIABLES[] = {
        "DEEPFIN_AD_OUTCOME",
        "DEEPFIN_AD_REWARD",
        "DEEPFIN_LOGIN_OUTCOME",
        "DEEPFIN_SHARE_OUTCOME",
        "DEEPFIN_SOCIAL_APP_SECRET",
        "DEEPFIN_TWITTER_CONSUMER_KEY",
        "DEEPFIN_TWITTER_CONSUMER_SECRET",
        "DEEPFIN_GOOGLE_CLIENT_ID",
    };

    void SetUp() override {
        for (const char* name : SERVICE_VARIABLES)
            unsetenv(name);
        engine::setDataDirectory(dir_.path());
        // Fresh stand-ins, made after the data directory is set.
        services_ = com::kolta::PlatformServices{};
        com::kolta::setStandInConfig({});
    }
    void TearDown() override {
        for (const char* name : SERVICE_VARIABLES)
            unsetenv(name);
        useIdleDataDirectory();
    }

    static void configure(const com::kolta::StandInConfig& config) { com::kolta::setStandInConfig(config); }
    // Frames of 1/60 s that cover `seconds`, plus one.
    void stepPast(float seconds) { runner_.step(static_cast<int>(seconds * 60.0f + 0.5f) + 1); }

    TempDir dir_;
    engine::HeadlessRunner runner_;
    com::kolta::PlatformServices services_;
};
