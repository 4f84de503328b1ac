/*
 * Runs the desktop window loop: it opens the window and its renderer, launches the application,
 * then repeats events, fixed steps, drawing and presenting until a quit or the Director's end.
 * Window events change the surface, the frame size or the background state, and so decide what the
 * rest of the pass works with. The pacer says how many steps are due and when to present, and it
 * is told how each pass went. A pass that draws nothing waits for input instead of presenting.
 */
#include "engine/platform/sdl/SdlHost.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/sdl/ChangedFrameDrawer.h"
#include "engine/platform/sdl/SdlClock.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlWindowRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ImageFile.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// The drawer refers to the renderer, and the renderer draws through the output. They are built in
// that order and must be taken down in reverse.
struct SdlHost::Impl {
    SdlHostOptions options;
    SDL_Window* window = nullptr;
    SdlWindowRenderer output;
    std::unique_ptr<SdlRenderer> renderer;
    // Draws only what changed; the window's surface shows only those parts.
    std::unique_ptr<ChangedFrameDrawer> drawer;
    SdlInput input;
    bool inBackground = false;
    bool screenshotFailed = false;
    bool quit = false;
    // Counts game steps, not presented frames; the quit limit is measured against it.
    long steppedFrames = 0;
    std::unique_ptr<FrameStats> frameStats;
    // Taken after the events and before the steps of a pass, so a frame's work time covers
    // stepping and drawing but not event handling.
    double workStart = 0;
    double lastPresent = 0;  // 0 when the last frame was not presented
    // Set by the first presented frame, so the startup time is recorded once.
    bool started = false;
    double hostStart = 0;

    bool open();
    bool createRenderer();
    bool reopenWindowSurface();
    void close();
    void syncFrameSize();
    void toggleFullscreen();
    void handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void handleEvent(const SDL_Event& event, Application& app);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    // The next frame is drawn whole (the window was exposed or resized); no drawer after a failed reopen.
    void redrawWhole() {
        if (drawer)
            drawer->redrawWhole();
    }
    void saveScreenshot();
    void recordFrame(double workEnd);
};

// A failure returns with whatever was already made still in place; close() releases it from the
// destructor.
bool SdlHost::Impl::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("window: SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.windowWidth, options.windowHeight, flags);
    if (!window) {
        logError(std::string("window: cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (!createRenderer())
        return false;
    syncFrameSize();
    return true;
}

// A software renderer draws straight into the window's surface, which SdlRenderer's fast paths (copies
// and our rasteriser) can reach, as they do on an offscreen target.
bool SdlHost::Impl::createRenderer() {
    if (!output.open(window))
        return false;
    renderer = output.surface() ? std::make_unique<SdlRenderer>(output.get(), output.surface())
                                : std::make_unique<SdlRenderer>(output.get());
    drawer = std::make_unique<ChangedFrameDrawer>(*renderer, output.keepsPixels());
    return true;
}

// The window's surface dies with every resize, and the renderer drawing into it with it.
bool SdlHost::Impl::reopenWindowSurface() {
    // Without a window surface the renderer does not depend on one, so a resize leaves it alone.
    if (!output.surface())
        return true;
    drawer.reset();
    renderer.reset();
    // On failure the renderer and drawer stay null. The callers then set quit, which run checks
    // before it steps or draws.
    if (!output.reopenSurface())
        return false;
    renderer = std::make_unique<SdlRenderer>(output.get(), output.surface());
    // A window surface keeps its pixels between presents, so the drawer can draw the changes
    // straight into it.
    drawer = std::make_unique<ChangedFrameDrawer>(*renderer, true);
    return true;
}

void SdlHost::Impl::close() {
    // The drawer goes before the renderer it refers to, and the output is closed while its window
    // still exists.
    drawer.reset();
    renderer.reset();
    output.close();
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The Director works in pixels but SDL reports the mouse in window points, so the ratio goes to
// the input. A window 1136 points wide with 2272 pixels gives a scale of 2.
void SdlHost::Impl::syncFrameSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(output.get(), &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    // With no pixels to draw on, or when the size cannot be read, the last frame size and scale
    // stay in force.
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    Director& director = Director::instance();
    director.setFrameSize(Size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)));
    input.setPointScale(pointWidth > 0 ? static_cast<float>(pixelWidth) / pointWidth : 1,
                        pointHeight > 0 ? static_cast<float>(pixelHeight) / pointHeight : 1);
    redrawWhole();
}

void SdlHost::Impl::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The switch can change the window's size, so the surface is renewed at once and before
    // syncFrameSize reads the size from the renderer.
    if (!reopenWindowSurface())
        quit = true;
    syncFrameSize();
}

void SdlHost::Impl::enterBackground(Application& app) {
    // One minimise can send several of the events that lead here; the flag lets the application
    // hear of it once.
    if (inBackground)
        return;
    inBackground = true;
    app.applicationDidEnterBackground();
    Director::instance().stopAnimation();
}

void SdlHost::Impl::enterForeground(Application& app) {
    if (!inBackground)
        return;
    inBackground = false;
    // The reverse of the order in enterBackground: the animation already runs again when the
    // application is told.
    Director::instance().startAnimation();
    app.applicationWillEnterForeground();
}

void SdlHost::Impl::handleWindowEvent(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
        // A new size, a fullscreen switch or a move to a display of another density: the drawable's
        // pixel size is read again and handed to the Director, which re-lays the screens out. The
        // window's surface dies with the old size.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            if (!reopenWindowSurface())
                quit = true;
            syncFrameSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redrawWhole();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // The window may have lost its picture while hidden, and an unchanged frame would
            // otherwise not be drawn again.
            redrawWhole();
            enterForeground(app);
            break;
        default:
            break;
    }
}

void SdlHost::Impl::handleEvent(const SDL_Event& event, Application& app) {
    if (event.type == SDL_QUIT) {
        quit = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window, app);
        return;
    }
    // Repeats are left out so that holding the keys does not flip the mode back and forth; they
    // fall through to the input, which swallows them.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool altEnter =
            (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
        if (key == SDLK_F11 || altEnter) {
            toggleFullscreen();
            return;
        }
    }
    input.handle(event);
}

// Reads back the frame just drawn, so it has to run before the present, after which the renderer
// need not hold the picture. A failure here makes run return 1 but does not stop the loop.
void SdlHost::Impl::saveScreenshot() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(output.get(), &width, &height);
    RgbaImage image(width, height);
    if (SDL_RenderReadPixels(output.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) !=
        0) {
        logError(std::string("window: cannot read the frame: ") + SDL_GetError());
        screenshotFailed = true;
        return;
    }
    if (savePNG(image, options.screenshotPath)) {
        logInfo("window: frame saved to " + options.screenshotPath);
    } else {
        screenshotFailed = true;
    }
}

// Times are in seconds and the statistics in milliseconds: presents at 10.000 and 10.016 make an
// interval of 16.
void SdlHost::Impl::recordFrame(double workEnd) {
    const double presented = sdlSecondsNow();
    if (frameStats) {
        if (!started)
            frameStats->setStartup((presented - hostStart) * 1000);
        // A frame after one that drew nothing has no interval to show.
        if (lastPresent != 0)
            frameStats->add((presented - lastPresent) * 1000, (workEnd - workStart) * 1000,
                            renderer->counts().drawOperations());
    }
    // Reset with or without statistics, so each drawn frame's count starts from zero.
    renderer->resetCounts();
    lastPresent = presented;
    started = true;
}

SdlHost::SdlHost(SdlHostOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

// Releases what run leaves open when it returns early with 1.
SdlHost::~SdlHost() {
    impl_->close();
}

int SdlHost::run(Application& app) {
    Impl& host = *impl_;
    host.hostStart = sdlSecondsNow();
    // SDL applies GL attributes when a window is created, so they must be set before open().
    app.initGLContextAttrs();
    if (!host.open())
        return 1;
    // Launched after open(), which has already given the Director the window's frame size.
    if (!app.applicationDidFinishLaunching()) {
        logError("window: the application failed to launch");
        return 1;
    }
    if (!host.options.frameStatsPath.empty()) {
        host.frameStats = std::make_unique<FrameStats>();
        host.frameStats->open(host.options.frameStatsPath);
    }
    Director& director = Director::instance();
    // Created after the launch, so an animation interval set there is the one the pacer uses.
    FramePacer pacer(director.getAnimationInterval(), host.output.vsync(), sdlSecondsNow());
    bool wasAnimating = true;
    while (!host.quit && !director.isEnding()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            host.handleEvent(event, app);
        if (host.quit)
            break;
        if (!director.isAnimating()) {
            wasAnimating = false;
            // The null event leaves what arrives in the queue for the next poll. The 100 ms limit
            // lets the loop look at the Director again even when no event comes.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const double now = sdlSecondsNow();
        // Restarts the pacing from now, so the time spent stopped is not taken as frames due.
        if (!wasAnimating)
            pacer.restart(now);
        wasAnimating = true;
        host.workStart = now;
        // Two steps due at 2 frames per step run 4 frames; 0 frames per step runs none, yet the
        // pass still draws.
        int steps = pacer.stepsDue(now) * director.getFramesPerStep();
        const long quitAt = host.options.quitAfterFrames;
        // Cuts the last batch to end exactly on the limit: with a limit of 100, 98 frames done and
        // 4 due, 2 are run.
        if (quitAt > 0)
            steps = static_cast<int>(std::min<long>(steps, quitAt - host.steppedFrames));
        for (int i = 0; i < steps; ++i)
            director.stepFrame(static_cast<float>(director.getAnimationInterval()));
        host.steppedFrames += steps;
        const bool lastFrame = quitAt > 0 && host.steppedFrames >= quitAt;
        host.drawer->setKeepsPixels(host.output.keepsPixels());
        // A forced redraw makes draw() return true even for an unchanged picture. The last frame
        // thus reaches the screenshot code, and the vsync check gets a present to time.
        if (lastFrame || pacer.checkingVsync() || host.output.wholeFrameNext())
            host.redrawWhole();
        if (!host.drawer->draw(director)) {
            // Nothing changed on screen: wait for input or the next frame's time.
            const double wait = pacer.presentDeadline() - sdlSecondsNow();
            // Rounded up so a short wait does not become 0 and spin: 0.0123 s waits 13 ms. An
            // event ends the wait early and stays queued for the next pass.
            if (wait > 0)
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
            host.lastPresent = 0;
            if (host.frameStats)
                host.frameStats->addUnchanged();
            pacer.skipped(sdlSecondsNow());
        } else {
            if (lastFrame && host.options.screenshotAfterFrames > 0)
                host.saveScreenshot();
            // Called before workEnd is read, so the time it takes counts as work and enters the
            // choice of the hand-over time.
            if (!pacer.vsyncHonoured())
                host.output.finishDrawing();
            const double workEnd = sdlSecondsNow();
            const double handedOver = sleepUntil(pacer.handOverAt(workEnd));
            host.output.present(host.drawer->changedAreas());
            host.recordFrame(workEnd);
            // The pacer gets the times just before and just after the present, which show how long
            // the present blocked.
            pacer.presented(handedOver, sdlSecondsNow());
            if (host.output.vsync() && !pacer.vsyncHonoured()) {
                logInfo("window: the present does not wait for the display; pacing by the clock");
                host.output.stopVsync();
            }
        }
        if (lastFrame) {
            // The quit goes through the queue like a user's close, and the next pass handles it
            // before any further step.
            SDL_Event closing{};
            closing.type = SDL_QUIT;
            SDL_PushEvent(&closing);
        }
    }
    Settings::instance().flush();
    if (host.frameStats)
        std::fputs(host.frameStats->report().c_str(), stdout);
    host.close();
    return host.screenshotFailed ? 1 : 0;
}

}  // namespace engine
