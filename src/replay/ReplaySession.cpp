#include "replay/ReplaySession.h"

#include "engine/base/RandomSource.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayPlayerData.h"
#include "replay/ReplayRecorder.h"

#include <memory>

namespace com::kolta::deepfin {
namespace {

struct Recording {
    ReplayStore store;
    ReplayRecorder recorder;
    engine::RandomSource seeds;

    Recording(uint32_t launchSeed, const std::string& dataDirectory)
        : store(dataDirectory),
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

}  // namespace

const char* buildVersion() {
    return DEEPFIN_VERSION;
}

void startRecording(GameContext& context, uint32_t launchSeed, const std::string& dataDirectory) {
    endReplays();
    recording() = std::make_unique<Recording>(launchSeed, dataDirectory);
    recording()->recorder.attach();
    gameStartingStep() = [&context] {
        Recording& active = *recording();
        const uint32_t seed = active.seeds.next();
        context.random.seed(seed);
        active.recorder.gameStarting(seed, currentPlayerData());
    };
}

void startWatching(GameContext& context, Replay replay, ReplayPlayer::Finished finished) {
    endReplays();
    watching() = engine::makeRef<ReplayPlayer>(context, std::move(replay), std::move(finished));
    gameStartingStep() = [] { watching()->gameStarting(); };
    watching()->start();
}

void replayGameStarting() {
    if (const auto& step = gameStartingStep())
        step();
}

bool lifecycleReachesGame(ReplayEvent::Kind kind) {
    if (recording())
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
    gameStartingStep() = nullptr;
    if (auto& active = recording()) {
        active->recorder.finish();
        active->recorder.detach();
        active->store.flush();
        active.reset();
    }
    watching().reset();
}

ReplayStore* replayStore() {
    return recording() ? &recording()->store : nullptr;
}

}  // namespace com::kolta::deepfin
