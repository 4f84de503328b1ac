#pragma once

#include "game/layer/GamePopups.h"

namespace com::kolta::deepfin {

// The game's popups as GameLayer opens them: PausePopupLayer and HelpPopupLayer (which leads to
// GameOverLayer). The program installs one with GameLayer::setPopups at start-up.
class PopupFactory : public GamePopups {
public:
    engine::Ref<engine::Node> createPausePopup() override;
    void openPausePopup(engine::Node& popup) override;
    engine::Ref<engine::Node> createContinuePopup(GameLayer& game) override;
    void openContinuePopup(engine::Node& popup) override;
};

}  // namespace com::kolta::deepfin
