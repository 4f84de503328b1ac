#pragma once

#include "services/SocialKit.h"

#include <string>

namespace com::kolta {

// Names of the engine custom events the social profile kit dispatches. Each carries a SocialEvent as its
// user data, valid for the duration of the dispatch.
inline constexpr const char* SOCIAL_EVENT_LOGIN_FINISHED = "social_profile.login_finished";
inline constexpr const char* SOCIAL_EVENT_LOGIN_FAILED = "social_profile.login_failed";
inline constexpr const char* SOCIAL_EVENT_LOGIN_CANCELLED = "social_profile.login_cancelled";
inline constexpr const char* SOCIAL_EVENT_ACTION_FINISHED = "social_profile.social_action_finished";
inline constexpr const char* SOCIAL_EVENT_ACTION_FAILED = "social_profile.social_action_failed";
inline constexpr const char* SOCIAL_EVENT_ACTION_CANCELLED = "social_profile.social_action_cancelled";

struct SocialEvent {
    SocialProvider provider;
    std::string message;
};

}  // namespace com::kolta
