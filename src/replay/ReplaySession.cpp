/*
 * Switches an application between recording its games and watching a replay. What the next game
 * start has to do is kept in gameStartingStep_: recording sets a step that seeds and records the
 * game, watching sets one that hands over to the player, and gameStarting() runs whichever is set.
 * A watch finishes and detaches the recorder but keeps the Recording, so stopWatching() can resume
 * it.
 */
#include "replay/ReplaySession.h"

#include "engine/base/RandomSource.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayPlayerData.h"
#include "replay/ReplayRecorder.h"

namespace com::kolta::deepfin {

// The recorder's callback captures `this` and uses `store`. The store is therefore declared before
// the recorder, which makes it outlive the recorder, and a Recording must stay at one address, as
// it does behind the unique_ptr.
struct ReplaySession::Recording {
    GameContext& context;
    ReplayStore store;
    ReplayRecorder recorder;
    engine::RandomSource seeds;

    Recording(GameContext& gameContext, uint32_t launchSeed, const std::string& dataDirectory)
        : context(gameContext),
          store(dataDirectory),
          recorder(buildVersion(), [this](Replay replay) { store.save(replay); }),
          seeds(launchSeed) {}
};

const char* buildVersion() {
    return DEEPFIN_VERSION;
}

ReplaySession::ReplaySession() = default;

ReplaySession::~ReplaySession() {
    end();
}

void ReplaySession::recordGames() {
    Recording& active = *recording_;
    active.recorder.attach();
    // The step refers to the Recording directly, so it has to be cleared before recording_ is
    // reset, as end() does.
    gameStartingStep_ = [&active] {
        // One draw from the launch seed's sequence serves both the game's random source and the
        // recorder, so the replay carries the very seed the game runs on.
        const uint32_t seed = active.seeds.next();
        active.context.random.seed(seed);
        active.recorder.gameStarting(seed, currentPlayerData(active.context));
    };
}

void ReplaySession::startRecording(GameContext& context, uint32_t launchSeed,
                                   const std::string& dataDirectory) {
    end();
    recording_ = std::make_unique<Recording>(context, launchSeed, dataDirectory);
    recordGames();
}

void ReplaySession::startWatching(GameContext& context, Replay replay, ReplayPlayer::Finished finished) {
    stopWatching();
    if (recording_) {
        // Finishing first hands over the replay of a game that had entered; after that the
        // recorder lets go of the Director's input edge.
        recording_->recorder.finish();
        recording_->recorder.detach();
    }
    sharingHeld_ = &context.services.holds;
    sharingHeld_->sharing = true;
    watching_ = engine::makeRef<ReplayPlayer>(context, std::move(replay), std::move(finished));
    // Set before start(), so a game built during that call already finds the step and watching_.
    gameStartingStep_ = [this] { watching_->gameStarting(); };
    watching_->start();
}

void ReplaySession::stopWatching() {
    if (!watching_)
        return;
    // Kept alive to the end: this may run inside the watch's own finished callback.
    const engine::Ref<ReplayPlayer> ending = std::move(watching_);
    // The old step goes through watching_, which has just been moved from, so it must not run
    // again.
    gameStartingStep_ = nullptr;
    engine::Director::instance().releaseFrameSize();
    sharingHeld_->sharing = false;
    sharingHeld_ = nullptr;
    if (recording_)
        recordGames();
}

void ReplaySession::gameStarting() {
    // A copy: the step may replace itself (a watch that ends at the next game).
    if (const auto step = gameStartingStep_)
        step();
}

bool ReplaySession::lifecycleReachesGame(ReplayEvent::Kind kind) {
    if (recording_ && !watching_)
        recording_->recorder.lifecycle(kind);
    // During a running watch a host call to the background stops the frames and answers false. The
    // same kind handed in by the player, from the recording, answers true and reaches the game.
    // After the watch has finished, host calls pass again.
    if (!watching_ || watching_->isFinished() || watching_->handingInLifecycle())
        return true;
    engine::Director& director = engine::Director::instance();
    if (kind == ReplayEvent::Kind::Background)
        director.stopAnimation();
    else
        director.startAnimation();
    return false;
}

void ReplaySession::end() {
    // The watch ends first because stopWatching() attaches a held recorder again and sets its
    // step; the lines below then undo both.
    stopWatching();
    gameStartingStep_ = nullptr;
    if (recording_) {
        recording_->recorder.finish();
        recording_->recorder.detach();
        recording_->store.flush();
        recording_.reset();
    }
}

ReplayStore* ReplaySession::store() const {
    return recording_ ? &recording_->store : nullptr;
}

}  // namespace com::kolta::deepfin
