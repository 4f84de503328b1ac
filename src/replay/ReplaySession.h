#pragma once

#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayStore.h"
#include "services/ServiceHold.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace com::kolta::deepfin {

// The version recordings carry; a replay of another version is not played.
const char* buildVersion();

// How one application uses replays: it records every game, or watches one; a test may do neither. The
// application owns one and reaches it from the context's routes (gameStarting, keptReplay); it ends
// with its owner (see the destructor). Main thread only. The Director has one input edge and one frame
// start hook, so only one session records or watches at a time.
class ReplaySession {
public:
    ReplaySession();
    // Ends what runs, as end() does: the last game's replay is on disk before the session is gone.
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Recording: each game draws from a seed of its own (the seeds follow from `launchSeed`, so a seeded
    // run repeats), and its replay goes to the store of `dataDirectory` when it ends. Games are built
    // with `context` (the recording seeds its random source), which outlives the recording.
    void startRecording(GameContext& context, uint32_t launchSeed, const std::string& dataDirectory);
    // Watching: plays `replay` (see ReplayPlayer) in games built with `context`, in place of the running
    // scene or as the first scene. A recording in progress is held meanwhile (the watched game is not
    // recorded) and the context's services hold sharing (services/ServiceHold.h): a watched game posts
    // nothing in the viewer's name.
    void startWatching(GameContext& context, Replay replay, ReplayPlayer::Finished finished);
    // Ends the watch (the finished callback may call it): the frame size is released, sharing is free
    // again and a held recording goes on with the next game. Nothing when no watch runs.
    void stopWatching();
    // The watch in progress (finished or not) until stopWatching; null when none.
    ReplayPlayer* watchInProgress() const { return watching_.get(); }
    // The replays' part of the start of every new game (the application runs it from the context's
    // gameStarting route): a recording ends the previous game's replay and seeds the next game, a watch
    // seeds the watched game or ends. Nothing when neither runs.
    void gameStarting();
    // The application calls this first when it goes to the background or comes back (Kind::Background,
    // Kind::Foreground): it records the call, and answers whether the game should hear it. While
    // watching, the host's own calls only stop and start the frames (the watch pauses); the recorded
    // ones reach the game.
    bool lifecycleReachesGame(ReplayEvent::Kind kind);
    // Ends the recording in progress, waits until every replay is on disk, and stops watching.
    void end();
    // The store of the recording (the records screen's "watch" finds the last and the best game there);
    // null when not recording.
    ReplayStore* store() const;

private:
    struct Recording;

    // Records the games built from now on.
    void recordGames();

    std::unique_ptr<Recording> recording_;
    engine::Ref<ReplayPlayer> watching_;
    // The holds of the watched games' services, released when the watch ends.
    ServiceHolds* sharingHeld_ = nullptr;
    std::function<void()> gameStartingStep_;
};

}  // namespace com::kolta::deepfin
