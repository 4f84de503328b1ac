#pragma once

#include "context/GameContext.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "replay/GameSummary.h"

#include <functional>
#include <optional>
#include <string>

namespace com::kolta::deepfin {

class ReplaySession;

// A watch in progress: what it switched away from and what comes after it. At namespace scope so that
// std::optional sees it complete (with its member initialisers) when ReplayWatchInApp holds one.
struct ReplayWatchInProgress {
    GameContext* context = nullptr;
    std::string file;
    std::string playerDirectory;
    std::string scratchDirectory;
    std::string recognitionMethod;
    std::function<engine::Ref<engine::Scene>()> afterwards;
};

// Watching a kept replay inside the running game (the records screen's WATCH BEST and WATCH LAST, the
// web page's ?replay=FILE). The player's data is saved first; the watch then plays on a scratch data
// directory that holds the recorded player data, with the recording held, analytics muted and sharing
// held, so nothing of the player's own changes and nothing is reported in their name. When the watch
// ends (its game over, or the viewer's BACK) the watched scene ends, the player's data directory and
// data are back, the scratch directory is removed and `afterwards()` is shown (0.25 s fade). A file that
// cannot be watched (broken, cut, another version) is refused with one log line and a player notice,
// and nothing changes. The application owns one, over its replay session. Main thread only; one watch
// at a time.
class ReplayWatchInApp {
public:
    // Watches through `replays`, which outlives this.
    explicit ReplayWatchInApp(ReplaySession& replays) : replays_(replays) {}
    // A watch still in progress gives the player's data directory and data back and removes its scratch
    // directory. Runs after the application's scenes have ended, so none saves into the player's data.
    ~ReplayWatchInApp();
    ReplayWatchInApp(const ReplayWatchInApp&) = delete;
    ReplayWatchInApp& operator=(const ReplayWatchInApp&) = delete;

    // The games are built with `context`, whose player data, records and recognizer are read again
    // from the scratch directory and afterwards from the player's. Returns whether the watch started.
    bool watch(GameContext& context, const std::string& path,
               std::function<engine::Ref<engine::Scene>()> afterwards);

    // The summary line of the last watch that played to its recorded end (GameSummary::toJson), empty
    // before any; also logged as "replay: watched <file>: <line>".
    const std::string& lastWatchedSummary() const { return summaryLine_; }

private:
    void watchEnded(const GameSummary& played, bool toTheEnd);
    void returnFromWatch();
    void comeBack();
    // Puts the player's data directory and data back (the recognizer's method too), removes the scratch
    // directory and lets analytics report again.
    void restorePlayer(const ReplayWatchInProgress& watch);

    ReplaySession& replays_;
    std::optional<ReplayWatchInProgress> current_;
    std::string summaryLine_;
};

}  // namespace com::kolta::deepfin
