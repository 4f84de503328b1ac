#include "engine/platform/sdl/SdlHost.h"

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ImageFile.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace engine {
namespace {

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps until `deadline` (seconds on secondsNow's clock) without spinning.
void sleepUntil(double deadline) {
    const double wait = deadline - secondsNow();
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

bool softwareRequested() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && std::strcmp(driver, "software") == 0;
}

}  // namespace

struct SdlHost::Impl {
    SdlHostOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    // Set when the window is drawn by SDL's software renderer on the window's own surface.
    bool onWindowSurface = false;
    std::unique_ptr<SdlRenderer> renderer;
    SdlInput input;
    bool inBackground = false;
    bool screenshotFailed = false;
    bool quit = false;
    // The next frame is drawn even if it looks like the one on screen (the window was exposed or resized).
    bool redraw = true;
    long steppedFrames = 0;
    // The frame being built and the one on screen.
    FrameRecorder frame;
    FrameRecorder shown;
    std::unique_ptr<FrameStats> frameStats;
    double workStart = 0;
    double lastPresent = 0;  // 0 when the last frame was not presented
    bool started = false;
    double hostStart = 0;

    bool open();
    bool createRenderer();
    bool createWindowSurfaceRenderer();
    void close();
    void syncFrameSize();
    void toggleFullscreen();
    void handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void handleEvent(const SDL_Event& event, Application& app);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    // Builds the frame and draws it unless it looks like the one on screen; true when drawn.
    bool drawChangedFrame();
    void present();
    void saveScreenshot();
    void recordFrame(double workEnd);
};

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

bool SdlHost::Impl::createRenderer() {
    if (!softwareRequested())
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdlRenderer) {
        renderer = std::make_unique<SdlRenderer>(sdlRenderer);
        return true;
    }
    return createWindowSurfaceRenderer();
}

// The software renderer draws straight into the window's surface, which SdlRenderer's fast paths (copies
// and our rasteriser) can reach, as they do on an offscreen target. The surface dies with every resize.
bool SdlHost::Impl::createWindowSurfaceRenderer() {
    renderer.reset();
    if (sdlRenderer)
        SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface)
        sdlRenderer = SDL_CreateSoftwareRenderer(surface);
    if (!sdlRenderer) {
        logError(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    onWindowSurface = true;
    renderer = std::make_unique<SdlRenderer>(sdlRenderer, surface);
    return true;
}

void SdlHost::Impl::close() {
    renderer.reset();
    if (sdlRenderer)
        SDL_DestroyRenderer(sdlRenderer);
    if (window)
        SDL_DestroyWindow(window);
    sdlRenderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::Impl::syncFrameSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    Director& director = Director::instance();
    director.setFrameSize(Size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)));
    input.setPointScale(pointWidth > 0 ? static_cast<float>(pixelWidth) / pointWidth : 1,
                        pointHeight > 0 ? static_cast<float>(pixelHeight) / pointHeight : 1);
    redraw = true;
}

void SdlHost::Impl::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (onWindowSurface && !createWindowSurfaceRenderer())
        quit = true;
    syncFrameSize();
}

void SdlHost::Impl::enterBackground(Application& app) {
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
            if (onWindowSurface && !createWindowSurfaceRenderer())
                quit = true;
            syncFrameSize();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            redraw = true;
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

void SdlHost::Impl::saveScreenshot() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    RgbaImage image(width, height);
    if (SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) !=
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

bool SdlHost::Impl::drawChangedFrame() {
    Director& director = Director::instance();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    const Size output(static_cast<float>(width), static_cast<float>(height));
    director.drawFrame(frame, output);
    if (!redraw && frame.sameAs(shown))
        return false;
    redraw = false;
    const Director::FrameView view = director.getFrameView(output);
    renderer->setView(view.origin, view.pixelsPerUnit, height);
    frame.replay(*renderer);
    renderer->flush();
    std::swap(frame, shown);
    return true;
}

void SdlHost::Impl::present() {
    SDL_RenderPresent(sdlRenderer);
    if (onWindowSurface)
        SDL_UpdateWindowSurface(window);
}

void SdlHost::Impl::recordFrame(double workEnd) {
    const double presented = secondsNow();
    if (frameStats) {
        if (!started)
            frameStats->setStartup((presented - hostStart) * 1000);
        // A frame after one that drew nothing has no interval to show.
        if (lastPresent != 0)
            frameStats->add((presented - lastPresent) * 1000, (workEnd - workStart) * 1000,
                            renderer->counts().drawOperations());
    }
    renderer->resetCounts();
    lastPresent = presented;
    started = true;
}

SdlHost::SdlHost(SdlHostOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

SdlHost::~SdlHost() {
    impl_->close();
}

int SdlHost::run(Application& app) {
    Impl& host = *impl_;
    host.hostStart = secondsNow();
    app.initGLContextAttrs();
    if (!host.open())
        return 1;
    if (!app.applicationDidFinishLaunching()) {
        logError("window: the application failed to launch");
        return 1;
    }
    if (!host.options.frameStatsPath.empty()) {
        host.frameStats = std::make_unique<FrameStats>();
        host.frameStats->open(host.options.frameStatsPath);
    }
    Director& director = Director::instance();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host.sdlRenderer, &info);
    // A software renderer on the window's surface presents at once; vsync is for the accelerated ones.
    const bool vsync = !host.onWindowSurface && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    FramePacer pacer(director.getAnimationInterval(), vsync, secondsNow());
    bool wasAnimating = true;
    while (!host.quit && !director.isEnding()) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            host.handleEvent(event, app);
        if (host.quit)
            break;
        if (!director.isAnimating()) {
            wasAnimating = false;
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const double now = secondsNow();
        if (!wasAnimating)
            pacer.restart(now);
        wasAnimating = true;
        host.workStart = now;
        int steps = pacer.stepsDue(now) * director.getFramesPerStep();
        const long quitAt = host.options.quitAfterFrames;
        if (quitAt > 0)
            steps = static_cast<int>(std::min<long>(steps, quitAt - host.steppedFrames));
        for (int i = 0; i < steps; ++i)
            director.stepFrame(static_cast<float>(director.getAnimationInterval()));
        host.steppedFrames += steps;
        const bool lastFrame = quitAt > 0 && host.steppedFrames >= quitAt;
        if (lastFrame || pacer.checkingVsync())
            host.redraw = true;
        const bool drew = host.drawChangedFrame();
        double handedOver = 0;
        const double workEnd = secondsNow();
        if (!drew) {
            // Nothing changed on screen: wait for input or the next frame's time.
            const double wait = pacer.presentDeadline() - workEnd;
            if (wait > 0)
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000)));
        } else {
            if (lastFrame && host.options.screenshotAfterFrames > 0)
                host.saveScreenshot();
            if (pacer.sleepsBeforePresent())
                sleepUntil(pacer.presentDeadline());
            handedOver = secondsNow();
            host.present();
            host.recordFrame(workEnd);
        }
        if (!drew) {
            host.lastPresent = 0;
            if (host.frameStats)
                host.frameStats->addUnchanged();
        }
        // Without vsync the cadence counts from when the frame was handed over (a window surface's
        // present may itself take several milliseconds); with vsync, from when the present returned.
        pacer.frameEnded(drew && pacer.sleepsBeforePresent() ? handedOver : secondsNow(), drew);
        if (lastFrame) {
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
