#pragma once

#include "app/SoundHelper.h"
#include "context/SceneRoutes.h"
#include "data/PlayerData.h"
#include "data/Records.h"
#include "engine/base/RandomSource.h"
#include "gesture/GestureRecognizer.h"
#include "services/GAHelper.h"
#include "services/GameServices.h"
#include "services/PlatformServices.h"

namespace com::kolta::deepfin {

// Everything a scene uses beyond the engine, handed to it when it is created and passed on to what it
// builds, in place of globals. The application owns one set of these objects and the context over them
// for the life of the program (every scene ends before them); a test builds its own
// (tests/context/TestContext.h). Main thread only.
struct GameContext {
    // The player's coins, best score, bomb stock and the tally of the game in progress.
    PlayerData& player;
    // The ten best games and the lifetime figures.
    Records& records;
    SoundHelper& sound;
    // The game's one random source: waves, seabed, pearl and its rewards, menu ambience and the continue
    // popup's light draw from it in frame order. Seeded by the application (--seed, else the time).
    engine::RandomSource& random;
    GestureRecognizer& recognizer;
    // The ad network, Facebook, the social kit and the analytics service; `analytics` reports to the last.
    PlatformServices& services;
    GAHelper& analytics;
    GameServices& leaderboard;
    SceneRoutes& routes;
};

}  // namespace com::kolta::deepfin
