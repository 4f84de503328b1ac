#pragma once

#include "context/GameContext.h"

#include <optional>

namespace com::kolta::deepfin {

// The player's values in a test program: every TestContext's player data is over them, a test sets up a
// state by writing them, and a test that launches the application hands them to it.
inline GameData& testPlayerValues() {
    static GameData values;
    return values;
}

// A context of the test's own, for building scenes: its own sound, desktop stand-in services (replace
// what the test watches), analytics over them, leaderboard and empty routes (fill what the test uses), a
// random source at RandomSource::DEFAULT_SEED (seed it for other draws), records of its own (read from the
// data directory at first use) and the player's recognizer (shipped templates, the personal ones of the
// data directory, the stored method). The player data is over testPlayerValues().
struct TestContext {
    PlayerData player{testPlayerValues()};
    SoundHelper sound;
    engine::RandomSource random;
    PlatformServices services;
    GAHelper analytics{services};
    GameServices leaderboard;
    SceneRoutes routes;
    Records records;
    std::unique_ptr<GestureRecognizer> recognizer = GestureRecognizer::forPlayer();
    GameContext context{player,   records,   sound,       random, *recognizer,
                        services, analytics, leaderboard, routes};

    TestContext() = default;
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    operator GameContext&() { return context; }
};

// A TestContext made at its first use, for fixtures: they set the resource search paths in SetUp, and
// the recognizer reads its templates through them. reset() ends it (after the scenes that use it).
class LazyTestContext {
public:
    TestContext& get() {
        if (!test_)
            test_.emplace();
        return *test_;
    }
    void reset() { test_.reset(); }

private:
    std::optional<TestContext> test_;
};

}  // namespace com::kolta::deepfin
