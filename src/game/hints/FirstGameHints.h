#pragma once

#include "context/SceneRoutes.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/hints/HintBanner.h"
#include "game/hints/HintMemory.h"
#include "game/hints/HintRule.h"

#include <memory>

namespace com::kolta::deepfin {

class GameLayer;

// The hints of a player's first games, watching one game: a child of its game layer that reads the
// game every frame (it changes nothing in it and draws no random number, so a game plays the same with
// or without it), asks its HintRule which banner to show and shows it above the game and its continue
// offer. The moments:
//   continue offer: the continue popup is up and the player has the coins for it;
//   pearl open:     the clam is open and the diver is ready to dive;
//   bomb button:    a bomb is in stock and a shark a bomb can hit has swum half-way to the diver;
//   coin shark:     a coin shark is in view.
// No banner shows before the tutorial's countdown has ended, under the pause popup or with the game-over
// popup. The banner stands between the score and the pause button, and turns see-through while a
// shark's symbol swims under it.
class FirstGameHints : public engine::Node {
public:
    // Above the game's popups and torpedoes.
    static constexpr int HINTS_Z = 30;
    // How far a shark has come, as a share of the way from the right edge to the diver, when a bomb
    // starts to matter.
    static constexpr float BOMB_REACH_SHARE = 0.5f;

    // Adds the hints to `game` (as its child at HINTS_Z); null when they cannot be made.
    static FirstGameHints* attach(GameLayer& game, std::shared_ptr<HintMemory> memory);

    bool init(GameLayer& game, std::shared_ptr<HintMemory> memory);
    void update(float dt) override;

    // The banner on screen (fading in or shown), else null.
    HintBanner* banner() const { return banner_; }

private:
    HintSituation situation() const;
    // What the banner up keeps clear of: the score, the pause button and, for the continue hint, the offer.
    HintBanner::Clearance clearance() const;

    GameLayer* game_ = nullptr;
    std::shared_ptr<HintMemory> memory_;
    std::unique_ptr<HintRule> rule_;
    HintBanner* banner_ = nullptr;
};

// Makes every later game built through `routes` carry its first-game hints, remembered in the player's
// settings.
void installFirstGameHints(SceneRoutes& routes);

}  // namespace com::kolta::deepfin
