// The game-over popup's shares and the reward they pay.
#include "app/SoundHelper.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/SharingReward.h"
#include "services/GAHelper.h"
#include "services/ShareSettings.h"

namespace com::kolta::deepfin {

namespace {
// The game-over popup counts its coin label faster than it grows its text; the text goes as soon as it
// has grown.
const SharingRewardLook GAME_OVER_REWARD_LOOK{
    GameOverLayer::COIN_COUNT_INTERVAL, GameOverLayer::BONUS_TEXT_TAG, GameOverLayer::BONUS_TEXT_TAG, 0.0f};
}  // namespace

void GameOverLayer::btnFacebookCallback(engine::MenuItem*) {
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    GAHelper::logButtonEvent("GameOver Screene:Share Facebook", 0);
    if (facebook().isLoggedIn())
        pluginFacebookShare();
    else
        facebook().login();
}

void GameOverLayer::btnGooglePlusCallback(engine::MenuItem*) {
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    GAHelper::logButtonEvent("GameOverScene:GooglePlus", 0);
    startSocialShare(SocialProvider::Google);
}

void GameOverLayer::btnTwitterCallback(engine::MenuItem*) {
    SoundHelper::getInstance()->playEffect("sounds/button.wav");
    GAHelper::logButtonEvent("GameOverScene:Twitter", 0);
    startSocialShare(SocialProvider::Twitter);
}

void GameOverLayer::startSocialShare(SocialProvider provider) {
    shareProvider = provider;
    if (socialKit().isLoggedIn(provider))
        shareWithSocialKit();
    else
        socialKit().login(provider);
}

void GameOverLayer::pluginFacebookShare() {
    facebook().dialog(gameShareInfo());
}

void GameOverLayer::shareWithSocialKit() {
    if (shareProvider != SocialProvider::Twitter && shareProvider != SocialProvider::Google)
        return;
    socialKit().updateStory(shareProvider, gameStory());
}

void GameOverLayer::onSocialLoginFinished(engine::EventCustom&) {
    shareWithSocialKit();
}

void GameOverLayer::onSocialActionFinished(engine::EventCustom&) {
    updateCoin();
}

void GameOverLayer::onLogin(bool loggedIn, const std::string&) {
    if (loggedIn)
        pluginFacebookShare();
}

void GameOverLayer::onSharedSuccess(const std::string&) {
    updateCoin();
}

void GameOverLayer::onSharedFailed(const std::string&) {}

void GameOverLayer::onSharedCancel() {}

void GameOverLayer::onAPI(const std::string&, const std::string&) {}

void GameOverLayer::onPermission(bool, const std::string&) {}

void GameOverLayer::onFetchFriends(bool, const std::string&) {}

void GameOverLayer::updateCoin() {
    // The child COIN_LABEL_TAG is the balance label built with the panel (absent without its font).
    auto* coinLabel = static_cast<engine::Label*>(panel->getChildByTag(COIN_LABEL_TAG));
    grantSharingReward(*this, coinLabel, GAME_OVER_REWARD_LOOK);
}

}  // namespace com::kolta::deepfin
