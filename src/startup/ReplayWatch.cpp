/*
 * Runs one recorded game as a whole program launch and turns the outcome into an exit status.
 * prepare must succeed first, since handTo and finish both dereference the replay it loads. The
 * callback given to the application fills played_ and ends the Director's loop, and finish then
 * compares that result with the recording.
 */
#include "startup/ReplayWatch.h"

#include "engine/platform/Director.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplaySession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

// The directory test comes before is_empty because is_empty is also true for a regular file of
// size zero, which cannot serve as a data directory.
bool isMissingOrEmptyDirectory(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error))
        return true;
    return fs::is_directory(path, error) && fs::is_empty(path, error);
}

// Returns false so that a caller can print the reason and fail in one statement.
bool refuse(const std::string& message) {
    std::cerr << "deepfin: " << message << "\n";
    return false;
}

}  // namespace

std::string makeScratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    // TMPDIR set to an empty string counts as unset. mkdtemp overwrites the trailing X characters
    // in place, so the pattern must be a writable string, and afterwards it holds the real path.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/deepfin-replay-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

bool ReplayWatch::prepare(const LaunchOptions& options) {
    options_ = options;
    std::string error;
    replay_ = readReplayFile(options.replayPath, error);
    if (!replay_)
        return refuse("cannot play the replay: " + error);
    if (replay_->buildVersion != buildVersion()) {
        return refuse("cannot play the replay " + options.replayPath + ": it was recorded by Deep Fin " +
                      replay_->buildVersion + ", this is " + buildVersion());
    }
    if (!options.dataDir.empty() && !isMissingOrEmptyDirectory(options.dataDir)) {
        return refuse("--replay plays on a copy of the player data and needs an empty --data-dir; " +
                      options.dataDir + " is not empty");
    }
    if (options.dataDir.empty()) {
        // temporaryDirectory_ is set only here, so the destructor deletes a directory made by this
        // object and not one given with --data-dir.
        temporaryDirectory_ = makeScratchDirectory();
        if (temporaryDirectory_.empty())
            return refuse("cannot make a temporary data directory for the replay");
        options_.dataDir = temporaryDirectory_;
    }
    options_.windowWidth = static_cast<int>(replay_->frameSize.width);
    options_.windowHeight = static_cast<int>(replay_->frameSize.height);
    return true;
}

void ReplayWatch::handTo(AppDelegate& app) {
    // The callback captures this, so this object must outlive the application's use of it. played_
    // stays unset when the watch is cut short, yet the Director is ended in both cases.
    app.watchReplay(*replay_, [this](const GameSummary& played, bool toTheEnd) {
        if (toTheEnd)
            played_ = played;
        engine::Director::instance().end();
    });
}

int ReplayWatch::finish(int status) {
    if (!played_) {
        std::cerr << "deepfin: the replay stopped before its game ended\n";
        // A failure status from the run is kept; only a clean 0 is turned into 1.
        return status == 0 ? 1 : status;
    }
    std::printf("%s\n", played_->toJson().c_str());
    if (!(*played_ == replay_->summary)) {
        std::cerr << "deepfin: the replay played differently from its recording, which scored "
                  << replay_->summary.toJson() << "\n";
        return 1;
    }
    return status;
}

ReplayWatch::~ReplayWatch() {
    if (!temporaryDirectory_.empty()) {
        std::error_code error;
        fs::remove_all(temporaryDirectory_, error);
    }
}

}  // namespace com::kolta::deepfin
