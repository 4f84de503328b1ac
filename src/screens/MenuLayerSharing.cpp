// The share buttons, the Facebook and social kit flows and the sharing reward.
#include "app/SoundHelper.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "screens/MenuLayer.h"
#include "screens/popups/SharingReward.h"
#include "services/GAHelper.h"
#include "services/SocialKitEvents.h"

namespace com::kolta::deepfin {
namespace {

constexpr int Z_SHARE_BUTTONS = 5;
constexpr float BUTTON_MARGIN = 20.0f;
constexpr SharingRewardLook MENU_REWARD_LOOK{0.05f, MenuLayer::TAG_BONUS_TEXT, MenuLayer::TAG_BONUS_TEXT,
                                             1.5f};

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().getEventDispatcher();
}

}  // namespace

void MenuLayer::initShareButtons() {
    struct ShareButton {
        const char* picture;
        const char* symbol;
        int symbolTag;
        void (MenuLayer::*action)();
    };
    const ShareButton buttons[] = {
        {"btn_facebook_on.png", "btn_face_symbol.png", TAG_FACEBOOK_SYMBOL, &MenuLayer::btnFacebookCallback},
        {"btn_twitter_on.png", "btn_twitter_symbol.png", TAG_TWITTER_SYMBOL, &MenuLayer::btnTwitterCallback},
        {"btn_google_on.png", "btn_google_symbol.png", TAG_GOOGLE_SYMBOL, &MenuLayer::btnGooglePlusCallback},
    };
    // A row from the bottom-left corner, each button BUTTON_MARGIN right of the one before.
    float left = BUTTON_MARGIN;
    for (const ShareButton& spec : buttons) {
        auto button = engine::ui::Button::create(spec.picture);
        if (!button)
            continue;
        const engine::Size size = button->getContentSize();
        button->setPosition(left + size.width / 2, size.height / 2 + BUTTON_MARGIN);
        left += size.width + BUTTON_MARGIN;
        if (auto symbol = engine::Sprite::create(spec.symbol)) {
            symbol->setPosition(size.width / 2, size.height / 2);
            button->addChild(symbol, spec.symbolTag, spec.symbolTag);
        }
        button->addClickEventListener(
            [this, action = spec.action](engine::ui::Button*) { (this->*action)(); });
        addChild(button, Z_SHARE_BUTTONS);
    }
}

void MenuLayer::btnFacebookCallback() {
    GAHelper::logButtonEvent("MenuScene:facebook", 0);
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    engine::logDebug("isLoggedIn");
    if (facebook().isLoggedIn()) {
        pluginFacebookShare();
        engine::logDebug("Log second");
    } else {
        facebook().login();
        engine::logDebug("Log first");
    }
}

void MenuLayer::btnTwitterCallback() {
    GAHelper::logButtonEvent("MenuScene:twitter", 0);
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    shareProvider = SocialProvider::Twitter;
    if (socialKit().isLoggedIn(shareProvider)) {
        shareWithSocialKit();
    } else {
        socialKit().login(shareProvider);
    }
}

void MenuLayer::btnGooglePlusCallback() {
    GAHelper::logButtonEvent("MenuScene:googlePlus", 0);
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    shareProvider = SocialProvider::Google;
    if (socialKit().isLoggedIn(shareProvider)) {
        shareWithSocialKit();
    } else {
        socialKit().login(shareProvider);
    }
}

void MenuLayer::pluginFacebookShare() {
    engine::logDebug("pluginFacebookShare");
    facebook().dialog(gameShareInfo());
}

void MenuLayer::shareWithSocialKit() {
    if (shareProvider != SocialProvider::Twitter && shareProvider != SocialProvider::Google)
        return;
    socialKit().updateStory(shareProvider, gameStory());
}

void MenuLayer::updateCoin() {
    if (coinLabel)
        grantSharingReward(*this, *coinLabel, MENU_REWARD_LOOK);
}

void MenuLayer::onSocialLoginFinished(engine::EventCustom&) {
    shareWithSocialKit();
}

// A story posted from the menu pays like one posted from the game over screen: the same act earns the
// same reward wherever the player starts it.
void MenuLayer::onSocialActionFinished(engine::EventCustom&) {
    updateCoin();
}

void MenuLayer::onLogin(bool loggedIn, const std::string&) {
    if (loggedIn)
        pluginFacebookShare();
}

void MenuLayer::onSharedSuccess(const std::string&) {
    updateCoin();
}

void MenuLayer::onSharedFailed(const std::string&) {
    engine::logDebug("onSharedFailed");
}

void MenuLayer::onSharedCancel() {
    engine::logDebug("onSharedCancel");
}

void MenuLayer::onAPI(const std::string&, const std::string&) {}
void MenuLayer::onPermission(bool, const std::string&) {}
void MenuLayer::onFetchFriends(bool, const std::string&) {}

void MenuLayer::listenToServices() {
    if (listeningToServices)
        return;
    listeningToServices = true;
    facebook().setListener(this);
    dispatcher().addCustomEventListener(SOCIAL_EVENT_LOGIN_FINISHED,
                                        [this](engine::EventCustom& event) { onSocialLoginFinished(event); });
    dispatcher().addCustomEventListener(
        SOCIAL_EVENT_ACTION_FINISHED, [this](engine::EventCustom& event) { onSocialActionFinished(event); });
}

void MenuLayer::stopListeningToServices() {
    if (!listeningToServices)
        return;
    listeningToServices = false;
    facebook().removeListener();
    dispatcher().removeCustomEventListeners(SOCIAL_EVENT_LOGIN_FINISHED);
    dispatcher().removeCustomEventListeners(SOCIAL_EVENT_ACTION_FINISHED);
}

}  // namespace com::kolta::deepfin
