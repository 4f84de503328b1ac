#pragma once

#include "services/SocialKit.h"

#include <string>

namespace com::kolta {

// The social kit's app secret and the provider keys. Each comes from the environment
// (DEEPFIN_SOCIAL_APP_SECRET, DEEPFIN_TWITTER_CONSUMER_KEY, DEEPFIN_TWITTER_CONSUMER_SECRET,
// DEEPFIN_GOOGLE_CLIENT_ID) or else from "secrets.json" in the data directory ("social_app_secret",
// "twitter_consumer_key", "twitter_consumer_secret", "google_client_id"); empty when neither has it.
// The values are never logged or shown.
struct SocialSecrets {
    std::string appSecret;
    std::string twitterConsumerKey;
    std::string twitterConsumerSecret;
    std::string googleClientId;
};

SocialSecrets readSocialSecrets();

// {"twitter": {"consumerKey", "consumerSecret"}, "google": {"clientId"}} from the secrets.
SocialProviderConfig socialProviderConfig(const SocialSecrets& secrets);

}  // namespace com::kolta
