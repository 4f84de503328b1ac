#pragma once

#include "services/SocialKit.h"
#include "services/desktop/DeferredCalls.h"

#include <map>
#include <string>

namespace com::kolta {

// The social profile kit on the desktop. A provider is on only when the app secret and all of its keys
// are set (Twitter: consumerKey and consumerSecret; Google: clientId). initProfile logs one line per
// provider saying whether it is on, naming each setting as "set" or "not set", never its value. A
// provider that is off stays logged out and its login and updateStory do nothing (the off line is said
// once, at initProfile or else at the first use).
// An on provider finishes login and updateStory on the next frame by dispatching the kit's events
// (SocialKitEvents.h) as configured: StandInConfig::loginOutcome and shareOutcome pick finished, failed or
// cancelled. A login success keeps the provider logged in; a story posted while logged out fails.
class DesktopSocialKit : public SocialKit {
public:
    void init(const std::string& appSecret) override;
    void initProfile(const SocialProviderConfig& config) override;
    bool isAvailable(SocialProvider provider) const override;
    bool isLoggedIn(SocialProvider provider) const override;
    void login(SocialProvider provider) override;
    void updateStory(SocialProvider provider, const SocialStory& story) override;

private:
    struct ProviderState {
        bool on = false;
        bool offReported = false;
        bool loggedIn = false;
        std::string offReason = "not initialised";
    };
    // The provider's state when it is on; otherwise null, after saying so once.
    ProviderState* usable(SocialProvider provider);

    bool appSecretSet_ = false;
    std::map<SocialProvider, ProviderState> providers_{{SocialProvider::Twitter, {}},
                                                       {SocialProvider::Google, {}}};
    DeferredCalls later_;
};

}  // namespace com::kolta
