#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "screens/popups/PopupLayer.h"

namespace com::kolta::deepfin {

// The pause menu. The game layer adds it (z 23, at the origin), shows it, calls
// setEnableTouch(true) and showMenus(), and pauses the whole engine 0.5 s later, when the panel has
// slid in. Its panel holds three buttons: resume, restart (a new game) and menu.
// Each button first cancels the game's pause if it is still pending (pressed before the panel finished
// sliding in), then resumes the engine, so the popup's own slide-out and removal can run. The back key
// resumes. From the resume on the popup lets every touch through to the game and its buttons take no
// more taps, so a stroke begun while the panel slides out counts.
class PausePopupLayer : public com::kolta::PopupLayer {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float RESUME_REMOVAL_DELAY = 0.2f;
    static constexpr float SCENE_FADE_SECONDS = 0.2f;

    static engine::Ref<PausePopupLayer> create(GameContext& context);
    bool init() override;
    // Places the panel again at once, shown or hidden as it was (a slide under way ends at its goal).
    void onResize() override;

    // Slides the panel in 0.5 s to the top right of the screen / back above the screen.
    void showMenus();
    void hideMenus();

    // Resume: the engine runs again, the panel slides out, the popup is removed 0.2 s later.
    void btnResumeCallback(engine::MenuItem* sender);
    // True from a resume until the popup is gone.
    bool isClosing() const { return closing; }
    // Restart ("PauseScene:store") and menu: the popup is removed at once and the scene replaced by a
    // new game / the main menu with a 0.2 s fade.
    void btnRestartCallback(engine::MenuItem* sender);
    void btnMenuCallback(engine::MenuItem* sender);

    engine::Node* getPanel() const { return panel; }
    // The three buttons on the panel; null without their pictures.
    engine::MenuItem* getResumeItem() const { return resumeItem; }
    engine::MenuItem* getRestartItem() const { return restartItem; }
    engine::MenuItem* getHomeItem() const { return homeItem; }

private:
    explicit PausePopupLayer(GameContext& context) : context(context) {}
    // The panel's place for the visible size: at the top right when shown, above the screen when not.
    engine::Vec2 panelPlace(bool shown) const;
    void layout();
    void slidePanel(bool shown);
    // Cancels the pending pause of the game layer the popup was added to, if any.
    void cancelGamePause();
    // Resumes the engine, slides the panel out, stops swallowing and removes the popup at once.
    void closeAtOnce();
    // Lets touches through and stops the buttons, once the popup starts to leave.
    void stopTakingInput();

    GameContext& context;
    // Children (and grandchildren) of the popup, not owned.
    engine::Node* panel = nullptr;
    engine::Menu* buttons = nullptr;
    engine::MenuItem* resumeItem = nullptr;
    engine::MenuItem* restartItem = nullptr;
    engine::MenuItem* homeItem = nullptr;
    bool closing = false;

    bool menusShown = false;
};

}  // namespace com::kolta::deepfin
