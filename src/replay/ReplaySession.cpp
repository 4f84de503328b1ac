#include "replay/ReplaySession.h"

#include "engine/base/RandomSource.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayPlayerData.h"
#include "replay/ReplayRecorder.h"
#include "services/ServiceHold.h"

#include <memory>

namespace com::kolta::deepfin {
namespace {

struct Recording {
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

std::unique_ptr<Recording>& recording() {
    static std::unique_ptr<Recording> current;
    return current;
}

engine::Ref<ReplayPlayer>& watching() {
    static engine::Ref<ReplayPlayer> current;
    return current;
}

std::function<void()>& gameStartingStep() {
    static std::function<void()> step;
    return step;
}

// Records the games built from now on.
void recordGames() {
    Recording& active = *recording();
    active.recorder.attach();
    gameStartingStep() = [&active] {
        const uint32_t seed = active.seeds.next();
        active.context.random.seed(seed);
        active.recorder.gameStarting(seed, currentPlayerData(active.context));
    };
}

}  // namespace

const char* buildVersion() {
    return DEEPFIN_VERSION;
}

void startRecording(GameContext& context, uint32_t launchSeed, const std::string& dataDirectory) {
    endReplays();
    recording() = std::make_unique<Recording>(context, launchSeed, dataDirectory);
    recordGames();
}

void startWatching(GameContext& context, Replay replay, ReplayPlayer::Finished finished) {
    stopWatching();
    if (auto& active = recording()) {
        active->recorder.finish();
        active->recorder.detach();
    }
    com::kolta::holdSharing(true);
    watching() = engine::makeRef<ReplayPlayer>(context, std::move(replay), std::move(finished));
    gameStartingStep() = [] { watching()->gameStarting(); };
    watching()->start();
}

void stopWatching() {
    if (!watching())
        return;
    // Kept alive to the end: this may run inside the watch's own finished callback.
    const engine::Ref<ReplayPlayer> ending = std::move(watching());
    gameStartingStep() = nullptr;
    engine::Director::instance().releaseFrameSize();
    com::kolta::holdSharing(false);
    if (recording())
        recordGames();
}

ReplayPlayer* watchInProgress() {
    return watching().get();
}

void replayGameStarting() {
    if (const auto step = gameStartingStep())
        step();
}

bool lifecycleReachesGame(ReplayEvent::Kind kind) {
    if (recording() && !watching())
        recording()->recorder.lifecycle(kind);
    if (!watching() || watching()->isFinished() || watching()->handingInLifecycle())
        return true;
    engine::Director& director = engine::Director::instance();
    if (kind == ReplayEvent::Kind::Background)
        director.stopAnimation();
    else
        director.startAnimation();
    return false;
}

void endReplays() {
    stopWatching();
    gameStartingStep() = nullptr;
    if (auto& active = recording()) {
        active->recorder.finish();
        active->recorder.detach();
        active->store.flush();
        active.reset();
    }
}

ReplayStore* replayStore() {
    return recording() ? &recording()->store : nullptr;
}

}  // namespace com::kolta::deepfin
