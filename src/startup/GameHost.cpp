#include "startup/GameHost.h"

#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/DataDirLock.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerFile.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/platform/sdl/SdlHost.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/TurnDeviceScene.h"
#include "startup/AppDelegate.h"
#include "startup/ReplayWatch.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace com::kolta::deepfin {
namespace {

constexpr const char* LOG_FILE_NAME = "deepfin.log";
// Kept apart from 1 (the run failed) and 2 (the options were refused), so a calling script can
// tell that the directory was busy.
constexpr int DATA_DIRECTORY_BUSY_STATUS = 3;

engine::Size frameSize(const LaunchOptions& options) {
    return {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
}

int runHeadless(AppDelegate& app, const LaunchOptions& options) {
    engine::Audio::instance().useSilentBackend();
    engine::HeadlessRunner runner(frameSize(options));
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching())
        return 1;
    // Nobody can turn a headless frame: the computer player would wait under the notice for ever.
    if (options.autoplay && TurnDeviceScene::shown()) {
        engine::logError(
            "autoplay: a portrait frame keeps the game paused under the turn-your-device notice; "
            "give a landscape --window");
        return 2;
    }
    const auto budget = static_cast<uint64_t>(options.frameBudget());
    engine::Director& director = engine::Director::instance();
    while (!director.isEnding() && (!options.seconds || runner.frameCount() < budget))
        runner.step();
    app.replays().end();
    const bool screenshotSaved =
        options.screenshotPath.empty() || engine::saveRunningSceneAsPNG(options.screenshotPath);
    engine::Settings::instance().flush();
    return screenshotSaved ? 0 : 1;
}

int runInWindow(AppDelegate& app, const LaunchOptions& options) {
    engine::SdlHostOptions host;
    host.windowWidth = options.windowWidth;
    host.windowHeight = options.windowHeight;
    host.fullscreen = options.fullscreen;
    host.frameStatsPath = options.frameStatsPath;
    if (options.seconds) {
        // The window host counts presented frames; at least one is shown.
        const int frames = static_cast<int>(std::max(1L, options.frameBudget()));
        host.quitAfterFrames = frames;
        if (!options.screenshotPath.empty()) {
            host.screenshotAfterFrames = frames;
            host.screenshotPath = options.screenshotPath;
        }
    }
    // The window shows the splash while the pictures decode; headless runs wait for them where they are
    // needed, so their frames stay the same on every machine.
    engine::SpriteFrameCache::instance().setPreloadInBackground(true);
    const int status = engine::SdlHost(host).run(app);
    app.replays().end();
    return status;
}

}  // namespace

// Holds the data directory for this process and keeps the log there. False when another program
// holds it: then this one must not run, or one of them would save over the other's progress.
bool claimDataDirectory() {
    const std::string directory = engine::dataDirectory();
    const engine::DataDirLock lock = engine::lockDataDirectory(directory);
    if (lock.status == engine::DataDirLock::Status::Busy) {
        engine::logError(lock.problem + "; close it first (this one ends without touching the files)");
        return false;
    }
    if (lock.status == engine::DataDirLock::Status::Unavailable)
        engine::logWarning(lock.problem + "; running without the lock");
    // Must come after the Busy check: the temporary files of another running program could be in
    // there.
    engine::removeStaleTemporaryFiles(directory);
    // openLogFile returns the text of the problem, empty on success. A log that cannot be opened
    // does not stop the game.
    if (const std::string problem = engine::openLogFile(directory + "/" + LOG_FILE_NAME); !problem.empty())
        engine::logWarning("log: " + problem + "; logging to stderr only");
    return true;
}

int runGame(const LaunchOptions& requested) {
    std::optional<ReplayWatch> watch;
    if (!requested.replayPath.empty() && !watch.emplace().prepare(requested))
        return 2;
    const LaunchOptions& options = watch ? watch->options() : requested;
    engine::setVerbose(options.verbose);
    if (!options.dataDir.empty())
        engine::setDataDirectory(options.dataDir);
    if (!claimDataDirectory())
        return DATA_DIRECTORY_BUSY_STATUS;
    // Saves go to the writer thread, so the game never waits for the disk.
    engine::FileWriter::instance().setBackground(true);
    AppDelegate app(options);
    if (watch)
        watch->handTo(app);
    int status = options.headless ? runHeadless(app, options) : runInWindow(app, options);
    engine::FileWriter::instance().stop();
    engine::TextureCache::instance().stopDecoding();
    if (const int failed = engine::FileWriter::instance().failedWrites(); failed > 0) {
        engine::logError(std::to_string(failed) +
                         " save(s) of the player's progress failed this run (see above)");
        status = status == 0 ? 1 : status;
    }
    if (options.autoplay)
        std::printf("%s\n", app.autoplaySummaryLine().c_str());
    if (watch)
        status = watch->finish(status);
    engine::Audio::instance().shutdown();
    engine::finishLog();
    return status;
}

}  // namespace com::kolta::deepfin
