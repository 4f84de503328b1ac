#include "startup/ReplayWatchInApp.h"

#include "engine/base/DataDir.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerNotice.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/Transition.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplaySession.h"
#include "startup/ReplayWatch.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

constexpr float RETURN_FADE_SECONDS = 0.25f;

bool refuse(const std::string& why) {
    engine::logWarning("replay: " + why);
    engine::postPlayerNotice("This replay cannot be watched: " + why);
    return false;
}

// Everything of the player's is on disk before the data directory changes under it.
void saveEverything() {
    engine::Settings::instance().flush();
    engine::FileWriter::instance().flush();
}

// The data the game reads, from the current data directory, as at a launch.
void reloadPlayerData(GameContext& context) {
    engine::Settings::instance().reload();
    context.records.reload();
    context.player.load();
}

}  // namespace

// The way back runs at two frame starts: the watched scene ends first, on the scratch data (it may
// still save on its way out), then the player's data is back and the next screen is built from it.
void ReplayWatchInApp::returnFromWatch() {
    engine::Director& director = engine::Director::instance();
    director.setFrameStartHook(nullptr);
    director.resume();
    director.startAnimation();
    director.replaceScene(engine::Scene::create());
    director.setFrameStartHook([this] { comeBack(); });
}

ReplayWatchInApp::~ReplayWatchInApp() {
    // The application ends during a watch: its scenes have ended on the scratch data already.
    if (current_)
        restorePlayer(*current_);
}

void ReplayWatchInApp::restorePlayer(const ReplayWatchInProgress& watch) {
    saveEverything();
    engine::setDataDirectory(watch.playerDirectory);
    reloadPlayerData(*watch.context);
    watch.context->recognizer.setMethod(watch.recognitionMethod);
    watch.context->recognizer.usePersonalTemplates();
    std::error_code error;
    fs::remove_all(watch.scratchDirectory, error);
    watch.context->services.holds.analytics = false;
}

void ReplayWatchInApp::comeBack() {
    ReplayWatchInProgress watch = std::move(*current_);
    current_.reset();
    engine::Director& director = engine::Director::instance();
    director.setFrameStartHook(nullptr);
    restorePlayer(watch);
    replays_.stopWatching();
    if (auto next = watch.afterwards ? watch.afterwards() : nullptr)
        director.replaceScene(next, engine::Transition::fade(RETURN_FADE_SECONDS));
}

void ReplayWatchInApp::watchEnded(const GameSummary& played, bool toTheEnd) {
    if (toTheEnd) {
        summaryLine_ = played.toJson();
        engine::logInfo("replay: watched " + current_->file + ": " + summaryLine_);
    }
    // The game may be asking for its next scene in this very call (a new game, the menu): the way back
    // starts at the next frame, after that request, and wins over it.
    engine::Director::instance().setFrameStartHook([this] { returnFromWatch(); });
}

bool ReplayWatchInApp::watch(GameContext& context, const std::string& path,
                             std::function<engine::Ref<engine::Scene>()> afterwards) {
    if (current_)
        return false;
    std::string error;
    std::optional<Replay> replay = readReplayFile(path, error);
    if (!replay)
        return refuse(error);
    if (replay->buildVersion != buildVersion())
        return refuse("it was recorded by Deep Fin " + replay->buildVersion + ", this is " + buildVersion());
    const std::string scratch = makeScratchDirectory();
    if (scratch.empty())
        return refuse("no scratch directory can be made for it");

    saveEverything();
    ReplayWatchInProgress& watch = current_.emplace();
    watch.file = path;
    watch.playerDirectory = engine::dataDirectory();
    watch.scratchDirectory = scratch;
    watch.context = &context;
    watch.afterwards = std::move(afterwards);
    watch.recognitionMethod = context.recognizer.method();
    context.services.holds.analytics = true;
    engine::setDataDirectory(scratch);
    reloadPlayerData(context);
    replays_.startWatching(context, std::move(*replay), [this](const GameSummary& played, bool toTheEnd) {
        watchEnded(played, toTheEnd);
    });
    return true;
}

}  // namespace com::kolta::deepfin
