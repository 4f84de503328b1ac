#pragma once

namespace com::kolta {

enum class ServiceOutcome {
    Success,  // the video is watched to the end / the login or share goes through
    Failure,  // the video fails to load / the login or share fails
    Cancel,   // the video is closed early (no reward) / the user cancels
    NoVideo,  // ads only: no video is available, nothing happens
};

// How the desktop stand-ins answer. Read once from "services.json" in the data directory
// ({"ad_outcome": "success", "ad_reward": 10, "login_outcome": "success", "share_outcome": "success"}) and
// then from the environment, which wins (DEEPFIN_AD_OUTCOME, DEEPFIN_AD_REWARD, DEEPFIN_LOGIN_OUTCOME,
// DEEPFIN_SHARE_OUTCOME). Outcomes are "success", "failure", "cancel" and, for ads, "no_video". A value
// that cannot be read logs one line and keeps the default.
struct StandInConfig {
    ServiceOutcome adOutcome = ServiceOutcome::Success;
    int adReward = 10;
    ServiceOutcome loginOutcome = ServiceOutcome::Success;
    ServiceOutcome shareOutcome = ServiceOutcome::Success;
    // How long a rewarded video stays on screen.
    float videoSeconds = 1.5f;
};

// Reads the file and the environment now.
StandInConfig readStandInConfig();
// The configuration in use: the one set by setStandInConfig, else readStandInConfig() on first use.
// Process-wide, as the device's own services it stands for: the stand-ins sit behind the generic service
// interfaces, so a test or the environment configures them without a handle on each one.
const StandInConfig& standInConfig();
void setStandInConfig(const StandInConfig& config);

}  // namespace com::kolta
