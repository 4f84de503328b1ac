/*
 * Carries a share from the button press to the reward call. Each button passes through
 * pressShareButton, then either shares at once or asks for a login, and the share resumes later in
 * onLogin or onSocialLoginFinished. The social kit's event is not read for its provider, so
 * shareProvider has to hold the choice across that gap. A screen calls listenToServices before its
 * buttons are used, since the second half of a login-first share depends on those callbacks.
 */
#include "screens/popups/ShareFlow.h"

#include "app/SoundHelper.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerNotice.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "services/GAHelper.h"
#include "services/SocialKitEvents.h"

namespace com::kolta::deepfin {

namespace {
engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}
}  // namespace

ShareFlow::~ShareFlow() {
    // The event handlers capture `this` and the Facebook service holds a pointer to it, so both
    // registrations have to end before the object does. The services reached through `context`
    // must still exist here.
    stopListeningToServices();
}

void ShareFlow::shareOnFacebook() {
    if (!pressShareButton(shareLabels.facebook))
        return;
    traceShareStep("isLoggedIn");
    if (context.services.facebook->isLoggedIn()) {
        pluginFacebookShare();
        traceShareStep("Log second");
    } else {
        // The share itself waits for onLogin; "Log first" is traced once the login call returns
        // and says nothing about its outcome.
        context.services.facebook->login();
        traceShareStep("Log first");
    }
}

void ShareFlow::shareOnTwitter() {
    startSocialShare(SocialProvider::Twitter, shareLabels.twitter);
}

void ShareFlow::shareOnGooglePlus() {
    startSocialShare(SocialProvider::Google, shareLabels.googlePlus);
}

void ShareFlow::pluginFacebookShare() {
    traceShareStep("pluginFacebookShare");
    context.services.facebook->dialog(gameShareInfo());
}

void ShareFlow::shareWithSocialKit() {
    // A login-finished event can arrive before a Twitter or Google+ button was pressed;
    // shareProvider is then still None and nothing is posted.
    if (shareProvider != SocialProvider::Twitter && shareProvider != SocialProvider::Google)
        return;
    context.services.social->updateStory(shareProvider, gameStory());
}

void ShareFlow::onSocialLoginFinished(engine::EventCustom&) {
    shareWithSocialKit();
}

void ShareFlow::onSocialActionFinished(engine::EventCustom&) {
    updateCoin();
}

void ShareFlow::onLogin(bool loggedIn, const std::string&) {
    // A failed login ends the attempt here: no dialog, no payment, and the player has to press
    // again.
    if (loggedIn)
        pluginFacebookShare();
}

void ShareFlow::onSharedSuccess(const std::string&) {
    updateCoin();
}

void ShareFlow::onSharedFailed(const std::string&) {
    traceShareStep("onSharedFailed");
}

void ShareFlow::onSharedCancel() {
    traceShareStep("onSharedCancel");
}

void ShareFlow::onAPI(const std::string&, const std::string&) {}
void ShareFlow::onPermission(bool, const std::string&) {}
void ShareFlow::onFetchFriends(bool, const std::string&) {}

void ShareFlow::listenToServices() {
    // Registering twice would add a second handler for the same event, and one posted story would
    // then pay twice.
    if (listeningToServices)
        return;
    listeningToServices = true;
    context.services.facebook->setListener(this);
    dispatcher().addCustomEventListener(SOCIAL_EVENT_LOGIN_FINISHED,
                                        [this](engine::EventCustom& event) { onSocialLoginFinished(event); });
    dispatcher().addCustomEventListener(
        SOCIAL_EVENT_ACTION_FINISHED, [this](engine::EventCustom& event) { onSocialActionFinished(event); });
}

void ShareFlow::stopListeningToServices() {
    // The removals below name no particular listener, so a flow that never listened must not reach
    // them: it could take away another's registration.
    if (!listeningToServices)
        return;
    listeningToServices = false;
    context.services.facebook->removeListener();
    dispatcher().removeCustomEventListeners(SOCIAL_EVENT_LOGIN_FINISHED);
    dispatcher().removeCustomEventListeners(SOCIAL_EVENT_ACTION_FINISHED);
}

bool ShareFlow::pressShareButton(const char* label) {
    context.analytics.logButtonEvent(label, 0);
    // The hold is tested after the log and the sound, so a held press still clicks and still
    // counts in the analytics.
    context.sound.playEffect("sounds/button.wav");
    // A recorded game that is watched must not log in or post in the viewer's name.
    if (context.services.holds.sharing) {
        engine::postPlayerNotice("Sharing is off while a recorded game is watched");
        return false;
    }
    return true;
}

void ShareFlow::startSocialShare(SocialProvider provider, const char* label) {
    if (!pressShareButton(label))
        return;
    // A button that cannot work says why rather than doing nothing.
    if (!context.services.social->isAvailable(provider)) {
        engine::postPlayerNotice(std::string(provider == SocialProvider::Twitter ? "Twitter" : "Google+") +
                                 " sharing is not available here");
        return;
    }
    // Stored before the login starts, because shareWithSocialKit reads it when the login-finished
    // event comes. An unavailable provider has returned by now and leaves the previous choice in
    // place.
    shareProvider = provider;
    if (context.services.social->isLoggedIn(provider))
        shareWithSocialKit();
    else
        context.services.social->login(provider);
}

void ShareFlow::traceShareStep(const char* step) const {
    if (shareLabels.debugTrace)
        engine::logDebug(step);
}

}  // namespace com::kolta::deepfin
