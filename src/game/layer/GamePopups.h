#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace com::kolta::deepfin {

class GameLayer;

// The popups a game opens. The screens module implements them and itself depends on the game
// library, so the program puts an implementation in the context's routes (SceneRoutes::popups).
class GamePopups {
public:
    virtual ~GamePopups() = default;
    // A new pause popup, hidden, not yet in the tree.
    virtual engine::Ref<engine::Node> createPausePopup() = 0;
    // Opens a pause popup the game has added and shown: swallows touches, slides the menu in (0.5 s).
    virtual void openPausePopup(engine::Node& popup) = 0;
    // A new continue popup, hidden, that will call game.resumeGame() or add the game-over popup to
    // `game` (GameLayer::addGameOverPopup).
    virtual engine::Ref<engine::Node> createContinuePopup(GameLayer& game) = 0;
    // Starts the offer of a continue popup the game has added and shown.
    virtual void openContinuePopup(engine::Node& popup) = 0;
};

}  // namespace com::kolta::deepfin
