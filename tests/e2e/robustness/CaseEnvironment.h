#pragma once

#include "TempDir.h"
#include "context/TestContext.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace com::kolta::deepfin {
class AppDelegate;
}

namespace deepfin_robustness {

// One case of a robustness table, set up as a fresh start of the game: its own empty data
// directory, silent recording audio, fresh desktop service stand-ins, the resource search paths
// `searchPathsFirst` followed by the game's "iphonehd" pictures, the game's random source
// seeded, a headless runner, and every log line captured from construction to destruction.
// The settings are not read until readPlayerData() (or the code under test) asks.
class CaseEnvironment {
public:
    static constexpr uint32_t SEED = 20240;

    explicit CaseEnvironment(const std::vector<std::string>& searchPathsFirst = {});
    ~CaseEnvironment();
    CaseEnvironment(const CaseEnvironment&) = delete;
    CaseEnvironment& operator=(const CaseEnvironment&) = delete;

    const TempDir& dataDir() const { return dataDir_; }
    engine::HeadlessRunner& runner() { return runner_; }
    const std::vector<std::string>& logLines() const { return log_.lines(); }
    // The captured lines that contain `text`.
    std::vector<std::string> linesContaining(const std::string& text) const;
    // The captured warnings and errors: the lines that report a problem.
    std::vector<std::string> problemLines() const;

    // Reads the settings file and the player data from it, as the splash does in a new process.
    void readPlayerData();
    // The launch sequence of a new process on the case's data directory (an AppDelegate, which lives as
    // long as the case, since its scenes use its context), stepped until the menu runs.
    void launchToMenu();
    // A context of the case's own for the scenes it builds.
    // Its random source starts from SEED, as the launch's does.
    com::kolta::deepfin::GameContext& context();

private:
    engine::ScopedLogCapture log_;
    TempDir dataDir_;
    engine::HeadlessRunner runner_;
    com::kolta::deepfin::LazyTestContext context_;
    bool contextSeeded_ = false;
    std::unique_ptr<com::kolta::deepfin::AppDelegate> app_;
};

bool menuIsRunning();

// Every line joined one per row, for failure messages.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace deepfin_robustness
