#pragma once

#include <map>
#include <memory>
#include <string>

namespace com::kolta {

// The providers the social profile kit reaches; None means no provider chosen.
enum class SocialProvider { None = 0, Twitter = 1, Google = 2 };
// The provider's name as the kit spells it in its configuration ("twitter", "google"; "" for None).
const char* socialProviderName(SocialProvider provider);

// Provider name -> that provider's settings, e.g. {"twitter": {"consumerKey": ..., "consumerSecret": ...},
// "google": {"clientId": ...}}.
using SocialProviderConfig = std::map<std::string, std::map<std::string, std::string>>;

// A story to post; this game posts no reward with it.
struct SocialStory {
    std::string message;
    std::string name;
    std::string caption;
    std::string description;
    std::string link;
    std::string picture;
};

// The story every share posts: the share text and the Google Play link, everything else empty.
SocialStory gameStory();

// The kit reports completion as engine custom events (see SocialKitEvents.h), dispatched on the main
// thread during a later frame than the call that caused them.
class SocialKit {
public:
    virtual ~SocialKit() = default;
    // Called once at launch, in this order.
    virtual void init(const std::string& appSecret) = 0;
    virtual void initProfile(const SocialProviderConfig& config) = 0;
    // Whether the provider can be used at all (configured and on); a kit that cannot tell says yes.
    virtual bool isAvailable(SocialProvider) const { return true; }
    virtual bool isLoggedIn(SocialProvider provider) const = 0;
    virtual void login(SocialProvider provider) = 0;
    virtual void updateStory(SocialProvider provider, const SocialStory& story) = 0;
};

}  // namespace com::kolta
