#pragma once

#include "context/GameContext.h"
#include "engine/event/EventListenerCustom.h"
#include "services/Facebook.h"
#include "services/SocialKit.h"

#include <cstddef>
#include <string>

namespace com::kolta::deepfin {

// The share buttons of a sharing screen.
enum class ShareTarget { Facebook, Twitter, GooglePlus };
inline constexpr size_t SHARE_TARGET_COUNT = 3;

// How one screen's share buttons report themselves: the analytics label of each button, and whether the
// flow writes its steps to the debug log ("isLoggedIn", "Log first", "Log second",
// "pluginFacebookShare", "onSharedFailed", "onSharedCancel").
struct ShareButtonLabels {
    const char* facebook;
    const char* twitter;
    const char* googlePlus;
    bool debugTrace;
};

// The share flow a screen with Facebook, Twitter and Google+ buttons runs; the screen derives from it and
// says in updateCoin how it pays a completed share. A button logs its label, plays "sounds/button.wav"
// and then shares at once when logged in, else logs in first (while sharing is held, see
// services/ServiceHold.h, it says that sharing is off instead): a Facebook login that succeeds opens the
// share dialog, the social kit's login-finished event posts the story for the chosen provider. A shared
// Facebook dialog (onSharedSuccess) and a posted story (the kit's social-action-finished event) each call
// updateCoin once; nothing else pays.
//
// Between listenToServices and stopListeningToServices (both idempotent; the destructor stops too) the
// flow is the Facebook listener and hears the kit's login-finished and social-action-finished events.
class ShareFlow : public com::kolta::FacebookListener {
public:
    ShareFlow(GameContext& context, const ShareButtonLabels& buttonLabels)
        : context(context), shareLabels(buttonLabels) {}
    ~ShareFlow() override;
    ShareFlow(const ShareFlow&) = delete;
    ShareFlow& operator=(const ShareFlow&) = delete;

    void shareOnFacebook();
    void shareOnTwitter();
    void shareOnGooglePlus();

    void pluginFacebookShare();
    // Posts the story to shareProvider; nothing unless Twitter or Google+ was chosen.
    void shareWithSocialKit();
    // Pays one completed share.
    virtual void updateCoin() = 0;
    void onSocialLoginFinished(engine::EventCustom& event);
    void onSocialActionFinished(engine::EventCustom& event);

    // FacebookListener: a login opens the share dialog; a shared dialog pays the reward.
    void onLogin(bool loggedIn, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& key, const std::string& json) override;
    void onPermission(bool granted, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;

    void listenToServices();
    void stopListeningToServices();

    // The provider of the Twitter or Google+ share last started; None before any.
    com::kolta::SocialProvider shareProvider = com::kolta::SocialProvider::None;

protected:
    // What the sharing screen uses; it outlives the screen.
    GameContext& context;

private:
    // Logs the press and sounds it; false (after saying so) while sharing is held.
    bool pressShareButton(const char* label);
    void startSocialShare(com::kolta::SocialProvider provider, const char* label);
    void traceShareStep(const char* step) const;

    ShareButtonLabels shareLabels;
    bool listeningToServices = false;
};

}  // namespace com::kolta::deepfin
