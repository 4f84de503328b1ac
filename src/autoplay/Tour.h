#pragma once

#include "autoplay/AutoplayStats.h"
#include "data/PlayerData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <random>

namespace com::kolta::deepfin {

class MenuLayer;
class PracticeLayer;
class ShopLayer;

// The scripted session of --autoplay-tour, around the games the AutoPlayer plays: on the menu it
// presses play; on the first game's game-over popup replay, on the second's home; back on the menu
// store; in the shop it reads the first row's price and the balance from their labels, buys one slow
// bomb when the balance covers it, then presses close; back on the menu it opens the records (the
// trophy), the practice screen (draws a V in the box and keeps it as a personal stroke, which stays for
// the next launch) and the settings screen (through the settings button's third item), closing each;
// then it stays on the menu until the run ends.
// Each screen reached and each button pressed goes into the record (see TourRecord).
//
// Buttons are found through the scene graph (picture files and scene document names) and pressed by
// `tap`, the player's finger on the real touch path. A press is retried every second until its screen
// goes; a screen is first looked at for a moment, as a player would.
class Tour {
public:
    using Tap = std::function<void(engine::Vec2)>;
    // One touch event of the drawing finger.
    using Touch = std::function<void(engine::TouchPhase, engine::Vec2)>;

    // Reads the coins and the slow bombs from `player`, which outlives it.
    Tour(const PlayerData& player, Tap tap, Touch touch, uint32_t seed);

    // Reported by the AutoPlayer: a new game is running; the running game's game-over popup showed
    // (once per game).
    void gameStarted();
    void gameOver();
    // Which game-over button to press: replay after the first game, home after later ones.
    bool leavesForHome() const;
    // The AutoPlayer pressed that button.
    void pressedOnGameOver();

    // One frame while no game runs: acts on the menu and the shop, leaves other screens alone.
    void update(engine::Scene& scene, float dt);

    const TourRecord& record() const { return log; }

private:
    // True when `screen` is not the one seen last (which it then becomes).
    bool arrive(engine::Node* screen);
    // Taps `button` when it is shown, recording `step` at the first press on this screen.
    void press(engine::Node* button, const char* step);
    void onMenu(MenuLayer& menu);
    void onShop(ShopLayer& shop);
    void onPractice(PracticeLayer& practice);
    void buySlowBomb(ShopLayer& shop);
    void enter(const char* step);

    Tap tap;
    Touch touch;
    const PlayerData& player;
    std::mt19937 rng;
    TourRecord log;
    engine::Ref<engine::Node> screen;
    bool pressedHere = false;
    float lookWait = 0;
    int gamesStarted = 0;
    int gamesOver = 0;
    bool shopVisited = false;
    bool purchaseDone = false;
    bool recordsVisited = false;
    bool practiceVisited = false;
    bool strokeKept = false;
    bool settingsVisited = false;
};

}  // namespace com::kolta::deepfin
