#include "app/startup/GameHost.h"

#include "app/startup/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/base/DataDir.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/platform/sdl/SdlHost.h"
#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>

namespace com::kolta::deepfin {
namespace {

engine::Size frameSize(const LaunchOptions& options) {
    return {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
}

int runHeadless(AppDelegate& app, const LaunchOptions& options) {
    engine::Audio::instance().useSilentBackend();
    engine::HeadlessRunner runner(frameSize(options));
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching())
        return 1;
    const auto budget = static_cast<uint64_t>(options.frameBudget());
    engine::Director& director = engine::Director::instance();
    while (!director.isEnding() && (!options.seconds || runner.frameCount() < budget))
        runner.step();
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
    return engine::SdlHost(host).run(app);
}

}  // namespace

int runGame(const LaunchOptions& options) {
    setLaunchOptions(options);
    if (!options.dataDir.empty())
        engine::setDataDirectory(options.dataDir);
    AppDelegate app;
    const int status = options.headless ? runHeadless(app, options) : runInWindow(app, options);
    if (options.autoplay)
        std::printf("%s\n", autoplaySummaryLine().c_str());
    engine::Audio::instance().shutdown();
    return status;
}

}  // namespace com::kolta::deepfin
