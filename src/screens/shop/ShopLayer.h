#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/Kinds.h"
#include "services/AdNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace com::kolta::deepfin {

// The shop, laid out by the scene document "ShopScene.csb" and wired by the names in it. The weapons
// tab sells the four bombs (rows "item_1".."item_4": owned count, quantity stepper, price, buy); the
// get-coin tab has the Watch Video row ("item_8"), a rewarded video of the ad network whose reward is
// paid as coins. Made anew by createScene each time the menu's store button is pressed; the close
// button goes back to the menu. Reports the screen "Shop Screen"; every button plays the click and
// reports its analytics label. The back key leaves like the close button.
//
// Children by z-order: the two backgrounds 0, the scene document's root 2, the "+N COINS" of a rewarded
// video 5. Inside the
// document: the tab panel "img_bg2" at z 1, every row at z 3, the selected tab at z 2 and full opacity,
// the other at z 0 and opacity 180 ("img_bg2" is flipped horizontally on the get-coin tab).
//
// Video reward: the ad network reports the reward (onChartboostReward), then the dismissal
// (onChartboostDismiss). At the dismissal the whole reward is added to the balance and saved at once;
// the balance label then counts up to it, showing the old balance and one coin more every 0.03 s.
// Leaving the shop during the count loses nothing. The layer is the ad network's listener from its
// creation until its destruction, so a video dismissed after the shop is gone pays nothing.
class ShopLayer : public engine::Layer, public ChartboostListener {
public:
    static constexpr int Z_REWARD_TEXT = 5;
    static constexpr int Z_SCENE_ROOT = 2;
    static constexpr int Z_TAB_PANEL = 1;
    static constexpr int Z_ROW = 3;
    static constexpr int Z_SELECTED_TAB = 2;
    static constexpr int Z_OTHER_TAB = 0;
    static constexpr uint8_t OPACITY_OTHER_TAB = 180;
    static constexpr float VIDEO_COUNT_INTERVAL = 0.03f;

    // A scene holding a new shop layer (or nothing, when the layer cannot be made).
    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<ShopLayer> create(GameContext& context);
    ~ShopLayer() override;

    bool init() override;
    // Places the backgrounds and the document again; the tab, the rows and the counts stay as they are.
    void onResize() override;
    // Fills the four weapon rows from the player data and wires their buttons (once, on creation).
    void selectWeaponTab();
    // Wires the Watch Video button (once, on creation).
    void selectTabGetCoin();

    void btnCloseCallback();
    void btnWeaponsTabCallback();
    void btnGetCoinTabCallback();
    // The buttons of the weapon row of bomb `kind`.
    void btnDecreaseCallback(BombKind kind);
    void btnIncreaseCallback(BombKind kind);
    void btnBuyCallback(BombKind kind);
    void btnWatchVideoCallback();

    // ChartboostListener; main thread, from the frame loop.
    void onChartboostCached(const std::string& location) override;
    bool onChartboostShouldDisplay(const std::string& location) override;
    void onChartboostDisplay(const std::string& location) override;
    void onChartboostDismiss(const std::string& location) override;
    void onChartboostClose(const std::string& location) override;
    void onChartboostClick(const std::string& location) override;
    void onChartboostReward(const std::string& location, int reward) override;
    void onChartboostFailedToLoad(const std::string& location, int loadError) override;
    void onChartboostFailToRecordClick(const std::string& location, int clickError) override;
    void onChartboostConfirmation() override;
    void onChartboostCompleteStore() override;

    // What tests and the player bot press or read, found by their names in the document; null when
    // the document lacks them.
    engine::ui::Button* getCloseButton() const;
    engine::ui::Text* getBalanceText() const;
    // The buy button and the price shown in the weapon row of `kind`.
    engine::ui::Button* getBuyButton(BombKind kind) const;
    engine::ui::Text* getPriceText(BombKind kind) const;
    // "+N COINS" after a rewarded video while it shows; null otherwise.
    engine::Node* getRewardText() const { return rewardText.get(); }

    // Root of the loaded scene document, a child of this layer (not owned here).
    engine::Node* sceneRoot = nullptr;
    // A video reported its reward and the reward has not been paid yet.
    bool videoRewardPending = false;
    // Coins reported by the last rewarded video.
    int videoRewardAmount = 0;

private:
    enum class Tab { Weapons, GetCoin };

    explicit ShopLayer(GameContext& context) : context(context) {}

    // Stretches the backgrounds over the visible area, centres the document (shrunk on a screen shorter
    // than it) and keeps its top row (balance, title, close) at the top edge.
    void layout();
    void addBackground(const std::string& picture, uint8_t opacity);
    void initSceneRoot();
    void initSlowBombShowcase();
    void initTabs();
    // Tab opacities, z-orders and the panel's flip of `tab`.
    void showTabLook(Tab tab);
    // Weapon rows shown on the weapons tab, the Watch Video row on the get-coin tab.
    void showTabRows(Tab tab);
    // The weapon row of bomb `kind` (rows 1 .. 4 in catalogue order), null for a value that is not one
    // of the four kinds or a missing row.
    engine::Node* weaponRow(BombKind kind) const;
    // Shows quantity `quantity` of bomb `kind` and its price.
    void showQuantity(engine::Node* row, BombKind kind, int quantity);
    void payVideoReward();
    void showRewardAmount(int coins);
    void countVideoCoin();

    GameContext& context;
    // Children of this layer, not owned.
    std::vector<engine::Node*> backgrounds;
    // Removes itself once risen and faded.
    engine::WeakRef<engine::Node> rewardText;
    // The document's top row, gathered in one node of the document (not owned).
    engine::Node* topRow = nullptr;
    // Coins already in the balance that the counting label has not shown yet.
    int coinsNotYetShown = 0;
    bool listeningToAds = false;
};

}  // namespace com::kolta::deepfin
