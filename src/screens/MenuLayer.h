#pragma once

#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "screens/popups/ShareFlow.h"

#include <array>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace com::kolta::deepfin {

class ConfirmPopup;

// The main menu: background, logo with its animated shark, the coin balance, the play, store and high
// score buttons, the settings button that slides out the sound and music switches and the way to the
// settings screen, the three share
// buttons, and the ambience (light rays, background sharks, bubbles). Made anew by createScene every
// time the menu is shown. Reports the screen "MenuScene".
//
// Children by z-order: background 0, the holder of the background sharks 1, menu picture 2, the holder
// of the light rays and bubbles 3, logo and logo shark 4, coin box, coin label, game and share buttons 5,
// settings menu 13, bonus text 14, quit question 30. Each game and share button holds its symbol.
//
// The high score button (the trophy) shows the leaderboard where a service has one, else the player's
// own records screen (RecordsLayer).
//
// The share buttons run the ShareFlow (labels "MenuScene:facebook", "MenuScene:twitter",
// "MenuScene:googlePlus", with the debug trace). A completed share (Facebook, Twitter or Google+) adds
// SHARING_COIN_REWARD coins, saved at once, and counts the coin label up one coin every 0.05 s. The back
// key asks whether to leave (a ConfirmPopup); leaving ends the program.
class MenuLayer : public engine::Layer, public ShareFlow {
public:
    static constexpr float BKG_SHARK_INTERVAL = 4.0f;
    static constexpr float BKG_LIGHT_INTERVAL = 3.0f;
    static constexpr float BUBBLE_INTERVAL = 1.0f;

    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<MenuLayer> create(GameContext& context);

    bool init() override;
    // Places every part again for the new visible size; the switches stay open or closed.
    void onResize() override;
    // The ambience countdowns, in this order: sharks, light rays, bubbles.
    void update(float dt) override;
    // Listens to Facebook and to the social kit's login and story events from here on...
    void onEnterTransitionDidFinish() override;
    // ...and stops when the menu starts leaving (or leaves without a transition).
    void onExitTransitionDidStart() override;
    void onExit() override;

    void initGameButton();
    void initShareButtons();

    void btnPlayCallback();
    void btnStoreCallback();
    void btnHighScoreCallback();
    // The practice button: the practice screen.
    void btnPracticeCallback();
    void btnSettingsCallback();
    // The third item the settings button slides out: the settings screen.
    void btnMoreSettingsCallback();
    void btnSoundCallback(engine::Node* item);
    void btnMusicCallback(engine::Node* item);
    void btnFacebookCallback() { shareOnFacebook(); }
    void btnTwitterCallback() { shareOnTwitter(); }
    void btnGooglePlusCallback() { shareOnGooglePlus(); }

    void randomNextBkgLight();
    void randomNextBkgShark();
    void randomNextBubble();
    void backgroundLightUpdate(float dt);
    void backgroundSharkUpdate(float dt);
    void bubbleUpdate(float dt);

    // Pays one completed share (the label counts on when there is one).
    void updateCoin() override;
    void onKeyReleased(engine::KeyCode key);
    // Opens the quit question unless it is open.
    void askToQuit();

    // What tests and the player bot press or read; null when its picture or font is missing.
    engine::ui::Button* getSettingsButton() const { return settingsButton; }
    engine::Menu* getSettingsMenu() const { return settingsMenu; }
    engine::Node* getSoundSwitch() const { return soundSwitch; }
    engine::Node* getMusicSwitch() const { return musicSwitch; }
    engine::Node* getMoreSettingsItem() const { return moreSettingsItem; }
    engine::ui::Button* getPracticeButton() const { return practiceButton; }
    engine::ui::Button* getScoreButton() const { return scoreButton; }
    engine::ui::Button* getPlayButton() const { return playButton; }
    engine::ui::Button* getStoreButton() const { return storeButton; }
    engine::ui::Button* getShareButton(ShareTarget target) const;
    engine::Label* getCoinLabel() const { return coinLabel; }
    // The bonus text of the last completed share while it shows; null otherwise.
    engine::Node* getBonusText() const { return bonusText.get(); }
    // The quit question while it is open; null otherwise.
    ConfirmPopup* getQuitPopup() const;
    // The holders of the moving ambience: the background sharks, and the light rays with the bubbles.
    engine::Node* getBackgroundSharks() const { return backgroundSharks; }
    engine::Node* getAmbience() const { return ambience; }

    float bkgSharkTimer = BKG_SHARK_INTERVAL;
    float bkgLightTimer = BKG_LIGHT_INTERVAL;
    float bubbleTimer = BUBBLE_INTERVAL;

private:
    explicit MenuLayer(GameContext& context);
    // Places the backgrounds, the coin box, the logo, the share, game and settings buttons from the
    // visible size: at construction and on every resize.
    void layout();
    // Where the sharing bonus text may grow: the height of the screen, left of the high-score button.
    engine::Rect bonusTextRoom() const;
    void initBackground();
    void initAmbience();
    void initCoinBox();
    void initLogo();
    void initSettings();
    void initPracticeButton();

    // Children of this layer, not owned; each may be null when its picture or font is missing.
    engine::Sprite* background = nullptr;
    engine::Sprite* menuPicture = nullptr;
    engine::Sprite* coinBox = nullptr;
    engine::Sprite* logo = nullptr;
    engine::Sprite* logoShark = nullptr;
    engine::Node* backgroundSharks = nullptr;
    engine::Node* ambience = nullptr;
    // Indexed by ShareTarget; a missing one is null.
    std::array<engine::ui::Button*, SHARE_TARGET_COUNT> shareButtons{};
    // Right of the share row, a little apart from it.
    engine::ui::Button* practiceButton = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::ui::Button* storeButton = nullptr;
    engine::ui::Button* scoreButton = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    engine::Menu* settingsMenu = nullptr;
    engine::Node* soundSwitch = nullptr;
    engine::Node* musicSwitch = nullptr;
    engine::Node* moreSettingsItem = nullptr;
    // Each removes itself: the bonus text once shown, the quit question when answered.
    engine::WeakRef<engine::Node> bonusText;
    engine::WeakRef<ConfirmPopup> quitPopup;
};

}  // namespace com::kolta::deepfin
