#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/popups/PopupLayer.h"
#include "screens/popups/ShareFlow.h"

#include <array>
#include <optional>
#include <string>

namespace com::kolta::deepfin {

// The popup that ends a game, added by the continue popup to the game layer (z 25). It swallows
// every touch, plays the menu music and shows on `panel` the score counting up, the best score (counting
// up, and saved at once, when this game set a new best), the sharks slashed, the coin balance and a
// swimming shark. Home and replay leave for a new menu / game scene (0.25 s fade); the back key leads to
// the menu. The share button fans out Facebook, Google+ and Twitter, which run the ShareFlow (labels
// "GameOver Screene:Share Facebook", "GameOverScene:Twitter", "GameOverScene:GooglePlus"); every
// completed share pays SHARING_COIN_REWARD coins (saved at once) with a counting coin label and a
// growing bonus text, and the game's coin count behind the popup shows the new balance.
//
// Services: the popup listens (ShareFlow::listenToServices) from the end of its entry transition (at
// once when added to a running scene) to the start of its exit (its removal or the scene's replacement).
class GameOverLayer : public com::kolta::PopupLayer, public ShareFlow {
public:
    // Depths on the panel: the balance label above its coin, the shark behind everything.
    static constexpr int COIN_LABEL_Z = 11;
    static constexpr int SWIMMING_SHARK_Z = -2;
    static constexpr float SCENE_FADE_SECONDS = 0.25f;
    static constexpr float SHARE_FAN_SECONDS = 0.25f;
    static constexpr float COIN_COUNT_INTERVAL = 0.06f;

    static engine::Ref<GameOverLayer> create(GameContext& context);
    bool init() override;
    // Places the panel again (see layout) with the share menu on its button; the counts go on, the
    // share menu stays open or closed.
    void onResize() override;
    // Placed again once in the game, whose HUD it keeps clear of.
    void onEnter() override;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    void initGameButtons();
    void initShareButtons();
    // Counts `text` up from 0 to `target` (see countLabelUp), scheduled on the popup under `key`.
    void updateText(engine::Label& text, float interval, float duration, float target,
                    const std::string& key);
    // Pays one completed share (coins saved at once, bonus sound, counting coin label, bonus text).
    void updateCoin() override;

    void btnFacebookCallback(engine::MenuItem*) { shareOnFacebook(); }
    void btnGooglePlusCallback(engine::MenuItem*) { shareOnGooglePlus(); }
    void btnTwitterCallback(engine::MenuItem*) { shareOnTwitter(); }

    engine::Sprite* getPanel() const { return panel; }
    // The buttons back to the menu and to a new game; null without their pictures.
    engine::Node* getHomeButton() const { return homeButton; }
    engine::Node* getReplayButton() const { return replayButton; }
    // The counted labels; null when their font is missing.
    engine::Label* getScoreLabel() const { return scoreLabel; }
    engine::Label* getBestLabel() const { return bestLabel; }
    // The balance on the panel; null when its font is missing.
    engine::Label* getCoinLabel() const { return coinLabel; }
    // The share button on the panel (null without its picture), the menu it fans out (hidden while
    // closed) and the menu's item for `target` (null without its picture).
    engine::ui::Button* getShareButton() const { return shareButton; }
    engine::Menu* getShareMenu() const { return shareMenu; }
    engine::MenuItem* getShareItem(ShareTarget target) const {
        return shareItems[static_cast<size_t>(target)];
    }
    // "NEW RECORD: PLACE n OF 10" on the panel when the game took a place among the ten best, else null.
    engine::Label* getRecordLine() const { return recordLine; }
    // The bonus text of the last completed share while it shows; null otherwise.
    engine::Node* getBonusText() const { return bonusText.get(); }
    // The place the game took among the ten best records (1 = best), 0 for none.
    int getRecordPlace() const { return recordPlace; }

private:
    explicit GameOverLayer(GameContext& context);
    // Places the panel, the share menu and the bonus text from the visible size. The panel is centred
    // (shrunk on screens too short for it) unless that covers the game's coin count: then it goes
    // down under the HUD while the bottom margin allows, else right of the count (smaller when the
    // room there is short).
    void layout();
    // The game's coin box and count behind the popup, in the popup's space; nullopt outside a game.
    std::optional<engine::Rect> hudCoinsBox() const;
    // The panel's right reach in its own space: its edge or the share menu fanned out, if further.
    float panelReach() const;
    // Where the sharing bonus text may grow: the panel, less a margin.
    engine::Rect bonusTextRoom() const;
    // The game's own coin count behind the popup (when there is one) shows the balance.
    void showBalanceBehind() const;
    void initPanelTexts();
    // Adds the finished game to the records and, when it took a place, says so on the panel.
    void addRecordsLine(const GameTally& game);
    void initSwimmingShark();
    void toggleShareMenu();
    void onKeyReleased(engine::KeyCode key);
    // Removes the popup and fades to `scene`.
    void leaveFor(engine::Ref<engine::Scene> scene);

    // Children (and grandchildren) of the popup, not owned.
    engine::Sprite* panel = nullptr;
    engine::Node* homeButton = nullptr;
    engine::Node* replayButton = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* bestLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* recordLine = nullptr;
    engine::ui::Button* shareButton = nullptr;
    engine::Menu* shareMenu = nullptr;
    std::array<engine::MenuItem*, SHARE_TARGET_COUNT> shareItems{};
    // Removes itself once shown.
    engine::WeakRef<engine::Node> bonusText;
    int recordPlace = 0;
};

}  // namespace com::kolta::deepfin
