#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "screens/popups/PopupLayer.h"
#include "services/Facebook.h"
#include "services/SocialKit.h"

#include <string>

namespace com::kolta::deepfin {

// The popup that ends a game, added by the continue popup to the game layer (tag and z 25). It swallows
// every touch, plays the menu music and shows on `panel` the score counting up, the best score (counting
// up, and saved at once, when this game set a new best), the sharks slashed, the coin balance and a
// swimming shark. Home and replay leave for a new menu / game scene (0.25 s fade); the back key leads to
// the menu. The share button fans out Facebook, Google+ and Twitter; every completed share pays
// SHARING_COIN_REWARD coins (saved at once) with a counting coin label and a growing bonus text.
//
// Services: the popup is the Facebook listener and hears the social kit's login-finished and
// social-action-finished events from the end of its entry transition (at once when added to a running
// scene) to the start of its exit (its removal or the scene's replacement).
class GameOverLayer : public com::kolta::PopupLayer, public com::kolta::FacebookListener {
public:
    // Children of the panel and of the popup.
    static constexpr int SHARE_BUTTON_TAG = 10;
    static constexpr int COIN_LABEL_TAG = 11;
    static constexpr int SWIMMING_SHARK_Z = -2;
    static constexpr int SHARE_MENU_TAG = 5;
    static constexpr int FACEBOOK_ITEM_TAG = 6;
    static constexpr int TWITTER_ITEM_TAG = 7;
    static constexpr int GOOGLE_ITEM_TAG = 8;
    static constexpr int BONUS_TEXT_TAG = 9;
    static constexpr float SCENE_FADE_SECONDS = 0.25f;
    static constexpr float SHARE_FAN_SECONDS = 0.25f;
    static constexpr float COIN_COUNT_INTERVAL = 0.06f;

    static engine::Ref<GameOverLayer> create();
    bool init() override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void initGameButtons();
    void initShareButtons();
    // Counts `text` up from 0 to `target` (see countLabelUp), scheduled on the popup under `key`.
    void updateText(engine::Label& text, float interval, float duration, float target,
                    const std::string& key);
    // Pays one completed share (coins saved at once, bonus sound, counting coin label, bonus text).
    void updateCoin();

    void pluginFacebookShare();
    // Posts the story to the chosen provider; nothing when no Twitter or Google+ share was chosen.
    void shareWithSocialKit();
    void btnFacebookCallback(engine::MenuItem* sender);
    void btnGooglePlusCallback(engine::MenuItem* sender);
    void btnTwitterCallback(engine::MenuItem* sender);
    void onSocialLoginFinished(engine::EventCustom& event);
    void onSocialActionFinished(engine::EventCustom& event);

    // FacebookListener: a login opens the share dialog; a shared story pays the reward.
    void onLogin(bool loggedIn, const std::string& message) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& key, const std::string& json) override;
    void onPermission(bool granted, const std::string& message) override;
    void onFetchFriends(bool ok, const std::string& message) override;

    engine::Sprite* getPanel() const { return panel; }
    // The counted labels; null when their font is missing.
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getBestLabel() const { return bestLabel; }
    com::kolta::SocialProvider getShareProvider() const { return shareProvider; }

private:
    void initPanelTexts();
    void initSwimmingShark();
    void toggleShareMenu();
    void startSocialShare(com::kolta::SocialProvider provider);
    void onKeyReleased(engine::KeyCode key);
    // Removes the popup and fades to `scene`.
    void leaveFor(engine::Ref<engine::Scene> scene);

    // Children (and grandchildren) of the popup, not owned.
    engine::Sprite* panel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    com::kolta::SocialProvider shareProvider = com::kolta::SocialProvider::None;
};

}  // namespace com::kolta::deepfin
