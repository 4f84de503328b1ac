#pragma once

#include <memory>
#include <string>

namespace com::kolta {

// The kinds of post a Facebook share dialog makes; the number is the one the dialog is given.
enum class FacebookShareType { Link = 1 };

// What a Facebook share dialog posts.
struct FacebookShareInfo {
    FacebookShareType type = FacebookShareType::Link;
    std::string link;
    std::string title;
    std::string text;
    std::string image;
};

// The share record every screen posts: a link share of the Google Play link, with the product title, the
// share text and the screenshot.
FacebookShareInfo gameShareInfo();

// Facebook callbacks, delivered on the main thread during a later frame than the call that caused them.
class FacebookListener {
public:
    virtual ~FacebookListener() = default;
    virtual void onLogin(bool loggedIn, const std::string& message) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onAPI(const std::string& key, const std::string& json) = 0;
    virtual void onPermission(bool granted, const std::string& message) = 0;
    virtual void onFetchFriends(bool ok, const std::string& message) = 0;
};

// Facebook login and sharing (see PlatformServices for the instance in use). The listener is not owned; no
// callback reaches it after removeListener (or after another listener is set).
class Facebook {
public:
    virtual ~Facebook() = default;
    virtual void init() = 0;
    virtual void setListener(FacebookListener* listener) = 0;
    virtual void removeListener() = 0;
    virtual bool isLoggedIn() const = 0;
    // The result arrives through onLogin.
    virtual void login() = 0;
    // The outcome arrives through onSharedSuccess, onSharedFailed or onSharedCancel.
    virtual void dialog(const FacebookShareInfo& info) = 0;
};

}  // namespace com::kolta
