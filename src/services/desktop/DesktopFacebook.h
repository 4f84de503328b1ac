#pragma once

#include "services/Facebook.h"
#include "services/desktop/DeferredCalls.h"

#include <functional>

namespace com::kolta {

// Facebook on the desktop: every call goes to the log; login and the share dialog finish on the next
// frame as configured. login(): onLogin(true, ...) on success (the user stays logged in), onLogin(false,
// ...) on failure or cancel. dialog(): onSharedSuccess, onSharedFailed or onSharedCancel by
// StandInConfig::shareOutcome; a share while logged out fails. Each callback goes to the listener set at
// that moment.
class DesktopFacebook : public Facebook {
public:
    void init() override;
    void setListener(FacebookListener* listener) override;
    void removeListener() override;
    bool isLoggedIn() const override { return loggedIn_; }
    void login() override;
    void dialog(const FacebookShareInfo& info) override;

private:
    void deliver(const std::function<void(FacebookListener&)>& callback) const;

    FacebookListener* listener_ = nullptr;
    bool loggedIn_ = false;
    DeferredCalls later_;
};

}  // namespace com::kolta
