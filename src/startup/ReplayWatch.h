#pragma once

#include "startup/AppDelegate.h"
#include "startup/LaunchOptions.h"

#include <optional>
#include <string>

namespace com::kolta::deepfin {

// A launch with --replay FILE: the file is read and checked before anything starts, the game plays on a
// scratch copy of the player data (a fresh temporary data directory, or the --data-dir given, which must
// be empty), and at the end the summary line of the game is printed.
// A fresh directory under $TMPDIR (else /tmp) for a watch's copy of the player data; empty when none can
// be made.
std::string makeScratchDirectory();

class ReplayWatch {
public:
    // Reads the replay; on refusal (unreadable, broken, another version, a --data-dir in use) prints
    // one line to stderr and returns false.
    bool prepare(const LaunchOptions& options);
    // The options to launch with: the recorded frame size and the scratch data directory.
    const LaunchOptions& options() const { return options_; }
    // Hands the replay to the application.
    void handTo(AppDelegate& app);
    // After the run: prints the summary line and returns the exit status: `status` when the game played
    // to its recorded end with the recorded result, else 1 with one line on stderr. Removes a temporary
    // data directory.
    int finish(int status);

    ~ReplayWatch();

private:
    LaunchOptions options_;
    std::optional<Replay> replay_;
    std::optional<GameSummary> played_;
    std::string temporaryDirectory_;
};

}  // namespace com::kolta::deepfin
