#pragma once

#include "autoplay/AutoplayStats.h"
#include "autoplay/Tour.h"
#include "data/PlayerData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/Touch.h"
#include "game/layer/GameLayer.h"
#include "gesture/Point2D.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace com::kolta::deepfin {

// Endless: plays game after game (the behaviour described below). Tour: the same play inside the
// scripted session of Tour, without the scuba rescue and the pearl dives, so that the coins and bombs
// it ends with follow from the sharks and the shop alone.
enum class AutoplayMode { Endless, Tour };

// Plays the game through the real touch path, one step per engine frame: it draws the current
// symbol of the shark closest to the diver as a human-like stroke (one or two touch samples per
// frame, in either direction, 120-260 units), fires a bomb when three or more affectable sharks are
// close to the diver, dives for the pearl early in its open phase, takes the scuba rescue once per
// game when it is offered, and presses replay on the game-over popup. On a first game it gets
// through the tutorial by drawing V, M and W at its sharks.
//
// It looks at the running scene and reaches it through the Director's event dispatcher, as a finger
// would: on the main menu it presses play; other screens it leaves alone.
class AutoPlayer : public engine::RefCounted {
public:
    // Reads the scores, coins and bombs from `player`, which outlives it.
    AutoPlayer(const PlayerData& player, uint32_t seed, AutoplayMode mode = AutoplayMode::Endless);
    ~AutoPlayer() override;

    // Runs update() every frame from the Director's scheduler until stop().
    void start();
    void stop();
    void update(float dt);

    // The counters so far; the game in progress counts with its current score.
    AutoplayStats summary() const;

private:
    void pressPlayOnTheMenu(engine::Scene& scene, float dt);
    void noticeGame(GameLayer* game);
    void finishGame();
    // Adds the finished game's score and coins collected.
    void addGameResult(AutoplayStats& into) const;
    // True while a popup holds the game (continue offer, game over).
    bool handlePopups(GameLayer& game, float dt);
    void watchPearl(GameLayer& game, float dt);
    bool tryBomb(GameLayer& game);
    bool tryDive(GameLayer& game);
    bool tryStroke(GameLayer& game);
    void continueStroke();
    void tap(engine::Vec2 at);
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    double uniform(double low, double high);

    std::mt19937 rng;
    AutoplayStats stats;
    const PlayerData& player;
    std::optional<Tour> tour;
    engine::Ref<GameLayer> game;
    bool scoreRecorded = false;
    bool continuedThisGame = false;
    float gameOverWait = 0;
    float menuWait = 0;
    float idle = 0;
    float bombWait = 0;
    bool pearlWasOpen = false;
    bool pearlWasVisible = true;
    float pearlOpenFor = 0;

    DollarRecognizer::Path2D stroke;
    size_t delivered = 0;
    double pace = 1;
    double carry = 0;
    std::string meant;
};

}  // namespace com::kolta::deepfin
