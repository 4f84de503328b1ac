#pragma once

#include "context/TestContext.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/layer/GameLayer.h"

#include <string>

namespace deepfin_bench {

// Everything a game needs on the headless runner, for the life of one benchmark: a fresh data
// directory made under `parentDir` (tutorial marked as seen), the real resources and sprite sheet, silent
// audio, the real popups, seeded random draws and saves on the writer thread as in the game. The
// destructor resets the Director, flushes the saves and removes the directory.
class BenchGameSession {
public:
    BenchGameSession(long seed, const std::string& parentDir = "/tmp");
    ~BenchGameSession();
    BenchGameSession(const BenchGameSession&) = delete;
    BenchGameSession& operator=(const BenchGameSession&) = delete;

    // Replaces the running scene with a new game and steps the one frame that makes it current.
    com::kolta::deepfin::GameLayer& startGame();
    // The GameLayer of the running scene, null when another screen runs.
    com::kolta::deepfin::GameLayer* runningGame() const;

    // The context the games are built with.
    com::kolta::deepfin::GameContext& context() { return test.get(); }

    engine::HeadlessRunner runner;

private:
    std::string dataDir;
    com::kolta::deepfin::LazyTestContext test;
};

}  // namespace deepfin_bench
