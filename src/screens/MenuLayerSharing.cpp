// The share buttons and the sharing reward; the share flow itself is ShareFlow.
#include "engine/render/nodes/Label.h"
#include "engine/ui/Button.h"
#include "screens/MenuLayer.h"
#include "screens/popups/SharingReward.h"

namespace com::kolta::deepfin {
namespace {

constexpr int Z_SHARE_BUTTONS = 5;
// Above every other part of the menu.
constexpr int Z_BONUS_TEXT = 14;
constexpr SharingRewardLook MENU_REWARD_LOOK{0.05f, Z_BONUS_TEXT, 1.5f};
constexpr ShareButtonLabels MENU_SHARE_LABELS{"MenuScene:facebook", "MenuScene:twitter",
                                              "MenuScene:googlePlus", true};

}  // namespace

MenuLayer::MenuLayer(GameContext& context) : ShareFlow(context, MENU_SHARE_LABELS) {}

void MenuLayer::initShareButtons() {
    struct ShareButton {
        ShareTarget target;
        const char* picture;
        const char* symbol;
        void (MenuLayer::*action)();
    };
    const ShareButton buttons[] = {
        {ShareTarget::Facebook, "btn_facebook_on.png", "btn_face_symbol.png",
         &MenuLayer::btnFacebookCallback},
        {ShareTarget::Twitter, "btn_twitter_on.png", "btn_twitter_symbol.png",
         &MenuLayer::btnTwitterCallback},
        {ShareTarget::GooglePlus, "btn_google_on.png", "btn_google_symbol.png",
         &MenuLayer::btnGooglePlusCallback},
    };
    for (const ShareButton& entry : buttons) {
        auto button = engine::ui::Button::create(entry.picture);
        if (!button)
            continue;
        const engine::Size size = button->getContentSize();
        if (auto symbol = engine::Sprite::create(entry.symbol)) {
            symbol->setPosition(size.width / 2, size.height / 2);
            button->addChild(symbol);
        }
        button->addClickEventListener(
            [this, action = entry.action](engine::ui::Button*) { (this->*action)(); });
        shareButtons[static_cast<size_t>(entry.target)] = button.get();
        addChild(button, Z_SHARE_BUTTONS);
    }
}

// The reward is paid even when the coin label could not be made (a missing font): only the count-up
// needs it.
void MenuLayer::updateCoin() {
    bonusText = engine::WeakRef<engine::Node>(
        grantSharingReward(context, *this, coinLabel, MENU_REWARD_LOOK, bonusTextRoom()));
}

}  // namespace com::kolta::deepfin
