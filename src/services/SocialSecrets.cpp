/*
 * Collects the social keys from the environment and secrets.json, then arranges them by provider
 * for SocialKit::initProfile. A value found nowhere stays an empty string and is passed on as
 * such.
 */
#include "services/SocialSecrets.h"

#include "services/JsonConfigFile.h"

namespace com::kolta {

SocialSecrets readSocialSecrets() {
    const std::optional<rapidjson::Document> file = readDataDirJsonObject("secrets.json");
    // The environment wins over the file, key by key. If DEEPFIN_GOOGLE_CLIENT_ID is set but empty
    // it counts as unset, and google_client_id is read instead; a member that is not a string
    // reads as empty.
    auto read = [&](const char* environmentName, const char* fileKey) {
        if (auto value = environmentValue(environmentName))
            return *value;
        if (file)
            return stringMember(*file, fileKey).value_or("");
        return std::string();
    };
    return {
        .appSecret = read("DEEPFIN_SOCIAL_APP_SECRET", "social_app_secret"),
        .twitterConsumerKey = read("DEEPFIN_TWITTER_CONSUMER_KEY", "twitter_consumer_key"),
        .twitterConsumerSecret = read("DEEPFIN_TWITTER_CONSUMER_SECRET", "twitter_consumer_secret"),
        .googleClientId = read("DEEPFIN_GOOGLE_CLIENT_ID", "google_client_id"),
    };
}

SocialProviderConfig socialProviderConfig(const SocialSecrets& secrets) {
    return {
        {socialProviderName(SocialProvider::Twitter),
         {{"consumerKey", secrets.twitterConsumerKey}, {"consumerSecret", secrets.twitterConsumerSecret}}},
        {socialProviderName(SocialProvider::Google), {{"clientId", secrets.googleClientId}}},
    };
}

}  // namespace com::kolta
