/*
 * Drives one run of the game from options to exit status, either headless or in a window. runGame
 * settles the options first, since a replay can supply its own, and publishes them before the
 * AppDelegate launches and reads them. Both paths end the replays once their frame loop is over,
 * and the summary, the replay's verdict on the status and the audio shutdown follow in that order.
 */
#include "app/startup/GameHost.h"

#include "app/startup/AppDelegate.h"
#include "app/startup/ReplayWatch.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/platform/sdl/SdlHost.h"
#include "game/autoplay/AutoPlayer.h"
#include "replay/ReplaySession.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace com::kolta::deepfin {
namespace {

engine::Size frameSize(const LaunchOptions& options) {
    return {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
}

int runHeadless(AppDelegate& app, const LaunchOptions& options) {
    // Comes before the launch, which already preloads sounds.
    engine::Audio::instance().useSilentBackend();
    // Made before the launch, which picks the design resolution from the frame size.
    engine::HeadlessRunner runner(frameSize(options));
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching())
        return 1;
    const auto budget = static_cast<uint64_t>(options.frameBudget());
    engine::Director& director = engine::Director::instance();
    // Without --seconds only the game's own ending stops the loop. A budget of 0 steps no frame
    // here, whereas a window shows at least one.
    while (!director.isEnding() && (!options.seconds || runner.frameCount() < budget))
        runner.step();
    endReplays();
    if (!options.screenshotPath.empty())
        engine::saveRunningSceneAsPNG(options.screenshotPath);
    engine::Settings::instance().flush();
    return 0;
}

int runInWindow(AppDelegate& app, const LaunchOptions& options) {
    engine::SdlHostOptions host;
    host.windowWidth = options.windowWidth;
    host.windowHeight = options.windowHeight;
    host.fullscreen = options.fullscreen;
    if (options.seconds) {
        // The window host counts presented frames; at least one is shown.
        const int frames = static_cast<int>(std::max(1L, options.frameBudget()));
        host.quitAfterFrames = frames;
        // The picture is tied to the frame budget: it is taken at the same frame count that ends
        // the run.
        if (!options.screenshotPath.empty()) {
            host.screenshotAfterFrames = frames;
            host.screenshotPath = options.screenshotPath;
        }
    }
    const int status = engine::SdlHost(host).run(app);
    endReplays();
    return status;
}

}  // namespace

int runGame(const LaunchOptions& requested) {
    std::optional<ReplayWatch> watch;
    // The watch exists only when a replay path is given. If preparing it fails, the run ends with
    // status 2 before any option is published or the game is launched.
    if (!requested.replayPath.empty() && !watch.emplace().prepare(requested))
        return 2;
    const LaunchOptions& options = watch ? watch->options() : requested;
    setLaunchOptions(options);
    if (!options.dataDir.empty())
        engine::setDataDirectory(options.dataDir);
    AppDelegate app;
    // Handed over before either host launches the app.
    if (watch)
        watch->handTo(app);
    int status = options.headless ? runHeadless(app, options) : runInWindow(app, options);
    if (options.autoplay)
        std::printf("%s\n", autoplaySummaryLine().c_str());
    // The replay has the last word: its finish receives the host's status and returns the one
    // reported.
    if (watch)
        status = watch->finish(status);
    engine::Audio::instance().shutdown();
    return status;
}

}  // namespace com::kolta::deepfin
