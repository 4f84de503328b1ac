#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace com::kolta::deepfin {

class GameLayer;
class GamePopups;

// The ways between screens that are built in different libraries: the menu leads to the game and the
// shop (built above the menu's library), the game opens popups the screens library builds (which itself
// depends on the game). The application fills them once before the first scene; tests fill only what
// they use. A route that is empty leaves its button reporting the press and nothing more.
struct SceneRoutes {
    // New scenes for the game and the shop, built with the context the routes belong to.
    std::function<engine::Ref<engine::Scene>()> game;
    std::function<engine::Ref<engine::Scene>()> shop;
    // The popups every game opens; null leaves the pause button and the shark at the diver without a
    // popup (one log line each time).
    std::shared_ptr<GamePopups> popups;
    // Runs at the start of every new game, before it draws a random number or clears the tally: the
    // application seeds the game's random draws there, the replay recorder ends the previous recording
    // and begins the next. Empty for none.
    std::function<void()> gameStarting;
    // Runs on every new game layer once its scene holds it, before the scene is shown: the application
    // adds the first-game hints there. Empty for none.
    std::function<void(GameLayer&)> gameBuilt;
    // The records screen's watch buttons: the kept replay file of the best or of the last game (empty when
    // there is none), and the watch of one (false when it did not start). Without them the screen shows
    // no watch buttons.
    enum class KeptGame { Best, Last };
    std::function<std::string(KeptGame)> keptReplay;
    std::function<bool(const std::string& file)> watchReplay;
    // The application's trip to the background (true) or back (false): a watched game hands its
    // recorded trips to it. Empty: the trips are not played again.
    std::function<void(bool toBackground)> appLifecycle;
};

}  // namespace com::kolta::deepfin
