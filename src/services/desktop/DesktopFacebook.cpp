/*
 * Imitates Facebook by logging each call and posting its result to a later frame. The configured
 * outcome is read when the call is made, while the listener is looked up when the result is
 * delivered. loggedIn_ links the two flows: login() sets it in the deferred step and dialog()
 * depends on it.
 */
#include "services/desktop/DesktopFacebook.h"

#include "engine/base/Log.h"
#include "services/desktop/StandInConfig.h"

namespace com::kolta {

void DesktopFacebook::init() {
    engine::logInfo("facebook: init");
}

void DesktopFacebook::setListener(FacebookListener* listener) {
    engine::logInfo("facebook: listener set");
    listener_ = listener;
}

void DesktopFacebook::removeListener() {
    engine::logInfo("facebook: listener removed");
    listener_ = nullptr;
}

void DesktopFacebook::login() {
    engine::logInfo("facebook: login");
    const ServiceOutcome outcome = standInConfig().loginOutcome;
    later_.post(0, [this, outcome] {
        // A failed or cancelled login also clears an earlier successful one.
        loggedIn_ = outcome == ServiceOutcome::Success;
        // Any outcome other than Success and Cancel, NoVideo included, is reported as a failed
        // login.
        const char* message = loggedIn_                           ? "logged in"
                              : outcome == ServiceOutcome::Cancel ? "login cancelled"
                                                                  : "login failed";
        engine::logInfo(std::string("facebook: ") + message);
        deliver([&](FacebookListener& l) { l.onLogin(loggedIn_, message); });
    });
}

void DesktopFacebook::dialog(const FacebookShareInfo& info) {
    engine::logInfo("facebook: share dialog \"" + info.title + "\" link " + info.link + " image " +
                    info.image);
    // The login state is taken now, not at delivery. Calling login() and dialog() in the same
    // frame while logged out makes the share fail with "not logged in", even if that login then
    // succeeds.
    const ServiceOutcome outcome = loggedIn_ ? standInConfig().shareOutcome : ServiceOutcome::Failure;
    const char* failure = loggedIn_ ? "share failed" : "not logged in";
    later_.post(0, [this, outcome, failure] {
        switch (outcome) {
            case ServiceOutcome::Success:
                engine::logInfo("facebook: shared");
                deliver([](FacebookListener& l) { l.onSharedSuccess("shared"); });
                break;
            case ServiceOutcome::Cancel:
                engine::logInfo("facebook: share cancelled");
                deliver([](FacebookListener& l) { l.onSharedCancel(); });
                break;
            case ServiceOutcome::Failure:
            // NoVideo has no meaning for a share, so it is treated as a failure and the caller
            // still gets an answer.
            case ServiceOutcome::NoVideo:
                engine::logInfo(std::string("facebook: ") + failure);
                deliver([&](FacebookListener& l) { l.onSharedFailed(failure); });
                break;
        }
    });
}

void DesktopFacebook::deliver(const std::function<void(FacebookListener&)>& callback) const {
    if (listener_)
        callback(*listener_);
}

}  // namespace com::kolta
