#pragma once

#include "context/GameContext.h"
#include "game/layer/GamePopups.h"

namespace com::kolta::deepfin {

// The game's popups as GameLayer opens them: PausePopupLayer and HelpPopupLayer (which leads to
// GameOverLayer), built with `context`, which outlives the factory's popups. The application puts one
// in the routes of its context.
class PopupFactory : public GamePopups {
public:
    explicit PopupFactory(GameContext& context) : context(context) {}

    engine::Ref<engine::Node> createPausePopup() override;
    void openPausePopup(engine::Node& popup) override;
    engine::Ref<engine::Node> createContinuePopup(GameLayer& game) override;
    void openContinuePopup(engine::Node& popup) override;

private:
    GameContext& context;
};

}  // namespace com::kolta::deepfin
