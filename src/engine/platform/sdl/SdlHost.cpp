#include "engine/platform/sdl/SdlHost.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/ImageFile.h"

namespace engine {
namespace {

// More than this much real time between two loop turns (a stall, a debugger) is dropped, so the game
// does not race through a burst of catch-up frames.
constexpr double MAX_CATCH_UP_SECONDS = 0.25;

}  // namespace

struct SdlHost::Impl {
    SdlHostOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    SdlInput input;
    bool inBackground = false;
    bool screenshotFailed = false;
    bool quit = false;
    int presentedFrames = 0;

    bool open();
    void close();
    void syncFrameSize();
    void toggleFullscreen();
    void handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void handleEvent(const SDL_Event& event, Application& app);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    void drawAndPresent();
    void saveScreenshot();
};

bool SdlHost::Impl::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("window: SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                              options.windowHeight, flags);
    if (!window) {
        logError(std::string("window: cannot open the window: ") + SDL_GetError());
        return false;
    }
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer) {
        logError(std::string("window: cannot create a renderer: ") + SDL_GetError());
        return false;
    }
    renderer = std::make_unique<SdlRenderer>(sdlRenderer);
    syncFrameSize();
    return true;
}

void SdlHost::Impl::close() {
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    sdlRenderer = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::Impl::syncFrameSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    Director& director = Director::instance();
    director.setFrameSize(Size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)));
    input.setPointScale(pointWidth > 0 ? static_cast<float>(pixelWidth) / pointWidth : 1,
                        pointHeight > 0 ? static_cast<float>(pixelHeight) / pointHeight : 1);
}

void SdlHost::Impl::toggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    syncFrameSize();
}

void SdlHost::Impl::enterBackground(Application& app) {
    if (inBackground) return;
    inBackground = true;
    app.applicationDidEnterBackground();
    Director::instance().stopAnimation();
}

void SdlHost::Impl::enterForeground(Application& app) {
    if (!inBackground) return;
    inBackground = false;
    Director::instance().startAnimation();
    app.applicationWillEnterForeground();
}

void SdlHost::Impl::handleWindowEvent(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
        // A new size, a fullscreen switch or a move to a display of another density: the drawable's
        // pixel size is read again and handed to the Director, which re-lays the screens out.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: syncFrameSize(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: enterBackground(app); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(app); break;
        default: break;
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
        const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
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
    if (SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0) {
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

void SdlHost::Impl::drawAndPresent() {
    Director& director = Director::instance();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    renderer->setView(director.getVisibleOrigin(), director.getFrameScale(), height);
    director.drawFrame(*renderer);
    ++presentedFrames;
    if (options.screenshotAfterFrames > 0 && presentedFrames == options.screenshotAfterFrames) saveScreenshot();
    SDL_RenderPresent(sdlRenderer);
    if (options.quitAfterFrames > 0 && presentedFrames == options.quitAfterFrames) {
        SDL_Event closing{};
        closing.type = SDL_QUIT;
        SDL_PushEvent(&closing);
    }
}

SdlHost::SdlHost(SdlHostOptions options) : impl_(std::make_unique<Impl>()) { impl_->options = std::move(options); }

SdlHost::~SdlHost() { impl_->close(); }

int SdlHost::run(Application& app) {
    Impl& host = *impl_;
    app.initGLContextAttrs();
    if (!host.open()) return 1;
    if (!app.applicationDidFinishLaunching()) {
        logError("window: the application failed to launch");
        return 1;
    }
    Director& director = Director::instance();
    const double counterRate = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double pending = 0;
    while (!host.quit && !director.isEnding()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) host.handleEvent(event, app);
        if (host.quit) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        pending = std::min(pending + static_cast<double>(now - last) / counterRate, MAX_CATCH_UP_SECONDS);
        last = now;
        const double interval = director.getAnimationInterval();
        if (!director.isAnimating()) {
            pending = 0;
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        if (pending < interval) {
            SDL_Delay(static_cast<Uint32>((interval - pending) * 1000.0));
            continue;
        }
        while (pending >= interval) {
            director.stepFrame(static_cast<float>(interval));
            pending -= interval;
        }
        host.drawAndPresent();
    }
    Settings::instance().flush();
    host.close();
    return host.screenshotFailed ? 1 : 0;
}

}  // namespace engine
