/*
 * Imitates the social kit: init() notes whether there is an app secret, and initProfile() then
 * switches each provider on or off by the settings it was given. login() and updateStory() pass
 * through usable() first, and for a provider that is on they post an engine event for a later
 * frame. The per-provider state in providers_ ties these steps together, so init() has to run
 * before initProfile().
 */
#include "services/desktop/DesktopSocialKit.h"

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "services/SocialKitEvents.h"
#include "services/desktop/StandInConfig.h"

#include <vector>

namespace com::kolta {
namespace {

// The settings a provider needs before it can be switched on. The lists are static, so the
// returned reference stays valid.
const std::vector<std::string>& requiredKeys(SocialProvider provider) {
    static const std::vector<std::string> twitter{"consumerKey", "consumerSecret"};
    static const std::vector<std::string> google{"clientId"};
    static const std::vector<std::string> none;
    switch (provider) {
        case SocialProvider::Twitter:
            return twitter;
        case SocialProvider::Google:
            return google;
        case SocialProvider::None:
            break;
    }
    return none;
}

// Lets the log tell whether a secret is present without ever showing its value.
std::string setOrNot(bool set) {
    return set ? "set" : "not set";
}

void dispatch(const char* eventName, SocialProvider provider, const std::string& message) {
    // The event lives on this stack frame and only its address is passed on, so a handler that
    // needs the data later must copy it.
    SocialEvent event{provider, message};
    engine::logInfo(std::string("social kit: ") + socialProviderName(provider) + " " + message);
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(eventName, &event);
}

// The event that reports `outcome`, out of the finished, failed and cancelled names of one flow.
const char* eventFor(ServiceOutcome outcome, const char* finished, const char* failed,
                     const char* cancelled) {
    if (outcome == ServiceOutcome::Success)
        return finished;
    // Failure and NoVideo both end up as the failed event.
    return outcome == ServiceOutcome::Cancel ? cancelled : failed;
}

}  // namespace

void DesktopSocialKit::init(const std::string& appSecret) {
    // Only the presence of the secret is kept, for initProfile() to use.
    appSecretSet_ = !appSecret.empty();
    engine::logInfo("social kit: init, app secret " + setOrNot(appSecretSet_));
}

void DesktopSocialKit::initProfile(const SocialProviderConfig& config) {
    // Walks the known providers rather than the given configuration, so a provider missing from
    // `config` is switched off, and a name in `config` that matches no provider is passed over.
    for (auto& [provider, state] : providers_) {
        const auto settings = config.find(socialProviderName(provider));
        std::string reason = "app secret " + setOrNot(appSecretSet_);
        // A provider is on only if the app secret and all its required keys are set. For Twitter
        // without a consumer secret, the reason reads "app secret set, consumerKey set,
        // consumerSecret not set" and the provider is off.
        bool on = appSecretSet_;
        for (const std::string& key : requiredKeys(provider)) {
            bool set = false;
            if (settings != config.end()) {
                const auto value = settings->second.find(key);
                set = value != settings->second.end() && !value->second.empty();
            }
            // The loop does not stop at the first missing key, so the reason lists every one.
            on = on && set;
            reason += ", " + key + " " + setOrNot(set);
        }
        state.on = on;
        // Configuring again logs every provider out.
        state.loggedIn = false;
        state.offReason = reason;
        // The line logged below already says that the provider is off, so usable() need not repeat
        // it.
        state.offReported = !on;
        engine::logInfo(std::string("social kit: ") + socialProviderName(provider) +
                        (on ? " on (" : " off (") + reason +
                        (on ? ")" : "); its login and sharing do nothing"));
    }
}

// Gives the state of a provider that may be used, or null, on which the callers return without
// posting any event. The pointer refers into providers_ and is not owned by the caller.
DesktopSocialKit::ProviderState* DesktopSocialKit::usable(SocialProvider provider) {
    const auto found = providers_.find(provider);
    if (found == providers_.end()) {
        engine::logWarning("social kit: no provider chosen; ignored");
        return nullptr;
    }
    ProviderState& state = found->second;
    if (state.on)
        return &state;
    // Logs the reason at most once, however often the game tries a provider that is off.
    if (!state.offReported) {
        state.offReported = true;
        engine::logInfo(std::string("social kit: ") + socialProviderName(provider) + " off (" +
                        state.offReason + "); its login and sharing do nothing");
    }
    return nullptr;
}

// Unlike usable(), this asks without logging anything; SocialProvider::None simply gives false
// when it has no entry.
bool DesktopSocialKit::isAvailable(SocialProvider provider) const {
    const auto found = providers_.find(provider);
    return found != providers_.end() && found->second.on;
}

bool DesktopSocialKit::isLoggedIn(SocialProvider provider) const {
    const auto found = providers_.find(provider);
    return found != providers_.end() && found->second.on && found->second.loggedIn;
}

void DesktopSocialKit::login(SocialProvider provider) {
    if (!usable(provider))
        return;
    engine::logInfo(std::string("social kit: login ") + socialProviderName(provider));
    const ServiceOutcome outcome = standInConfig().loginOutcome;
    later_.post(0, [this, provider, outcome] {
        // usable() found this entry before the call was posted, so the lookup normally adds
        // nothing to the map. A login that fails or is cancelled leaves the provider logged out,
        // even if it was logged in before.
        providers_[provider].loggedIn = outcome == ServiceOutcome::Success;
        dispatch(eventFor(outcome, SOCIAL_EVENT_LOGIN_FINISHED, SOCIAL_EVENT_LOGIN_FAILED,
                          SOCIAL_EVENT_LOGIN_CANCELLED),
                 provider, outcome == ServiceOutcome::Success ? "login finished" : "login did not finish");
    });
}

void DesktopSocialKit::updateStory(SocialProvider provider, const SocialStory& story) {
    ProviderState* state = usable(provider);
    if (!state)
        return;
    engine::logInfo(std::string("social kit: update story on ") + socialProviderName(provider) + ", link " +
                    story.link);
    // Posting without being logged in is reported as a failed action, whatever shareOutcome says.
    // The login state is read now, so a login still waiting for its frame does not count.
    const ServiceOutcome outcome = state->loggedIn ? standInConfig().shareOutcome : ServiceOutcome::Failure;
    later_.post(0, [provider, outcome] {
        dispatch(eventFor(outcome, SOCIAL_EVENT_ACTION_FINISHED, SOCIAL_EVENT_ACTION_FAILED,
                          SOCIAL_EVENT_ACTION_CANCELLED),
                 provider, outcome == ServiceOutcome::Success ? "story posted" : "story not posted");
    });
}

}  // namespace com::kolta
