// The engine demo: opens the window with the demo scene, or renders it offscreen.
//   engine-demo [--screenshot FILE.png] [--screenshot-frame N] [--quit-after N]
//   engine-demo --offscreen FILE.png [--frames N]   (no display needed)
#include "DemoScene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/platform/sdl/SdlHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Used for the windowed run alone; renderOffscreen sets up the same resolution and scene without
// an Application.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::instance();
        // Comes before the scene is created, because createDemoScene lays its nodes out from the
        // director's visible size.
        director.setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FixedWidth);
        director.runWithScene(engine::createDemoScene());
        return true;
    }
    void applicationDidEnterBackground() override { std::puts("demo: entered background"); }
    void applicationWillEnterForeground() override { std::puts("demo: will enter foreground"); }
};

// Steps `frames` frames, then times `frames` more frames of drawing into a software surface.
int renderOffscreen(const std::string& path, int frames) {
    engine::Director& director = engine::Director::instance();
    // There is no window to report a size, so the frame size is given by hand, equal to the design
    // size and to the target below.
    director.setFrameSize({1136, 640});
    director.setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FixedWidth);
    director.runWithScene(engine::createDemoScene());
    auto target = engine::OffscreenTarget::create(1136, 640);
    if (!target)
        return 1;
    double drawSeconds = 0;
    // Each pass advances the scene by a fixed 1/60 s and then draws it, so 60 frames show the
    // scene at one second however long the drawing takes.
    for (int i = 0; i < frames; ++i) {
        director.stepFrame(1.0f / 60);
        // The clock starts after stepFrame, which keeps the cost of actions and schedules out of
        // the average.
        const auto start = std::chrono::steady_clock::now();
        engine::drawRunningScene(*target);
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The check avoids dividing by zero when no frames were asked for. Otherwise 0.12 s over 60
    // frames prints as 2.000 ms.
    std::printf("demo: %d offscreen frames, %.3f ms per frame\n", frames,
                frames > 0 ? drawSeconds * 1000 / frames : 0);
    // Saves what the last pass drew. A failed write becomes exit status 1, the same as a target
    // that couldn't be created.
    return target->savePNG(path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::SdlHostOptions options;
    options.title = "Deep Fin engine demo";
    std::string offscreen;
    int frames = 60;
    // Arguments are read in pairs of flag and value. A last flag without a value is ignored, and
    // an unknown flag is skipped together with its value. atoi turns text that is no number into
    // 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--screenshot")
            options.screenshotPath = value;
        if (flag == "--screenshot-frame")
            options.screenshotAfterFrames = std::atoi(value);
        if (flag == "--quit-after")
            options.quitAfterFrames = std::atoi(value);
        if (flag == "--offscreen")
            offscreen = value;
        if (flag == "--frames")
            frames = std::atoi(value);
    }
    // Decided after the loop, so --frames counts wherever it stands, and before SdlHost exists, so
    // this path opens no window.
    if (!offscreen.empty())
        return renderOffscreen(offscreen, frames);
    // A frame number of 0 counts as not given, even when typed, and becomes 60, which leaves the
    // actions time to get going before the picture is taken.
    if (!options.screenshotPath.empty() && options.screenshotAfterFrames == 0)
        options.screenshotAfterFrames = 60;
    DemoApplication app;
    engine::SdlHost host(options);
    return host.run(app);
}
