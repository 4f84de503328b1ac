#include "engine/platform/web/WebHost.h"

#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/sdl/ChangedFrameDrawer.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <string>

namespace engine {
namespace {

struct WebHost {
    Application& app;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<ChangedFrameDrawer> drawer;
    SdlInput input;
    FramePacer pacer;
    bool inBackground = false;
    bool wasAnimating = true;
    // What the page's window.deepfin.drawing() reports: animation frames run, frames drawn and the
    // pixels they drew again.
    long turns = 0;
    long framesDrawn = 0;
    double pixelsDrawn = 0;

    explicit WebHost(Application& application)
        : app(application),
          pacer(FramePacer::displayDriven(Director::instance().getAnimationInterval(), secondsNow())) {}

    static double secondsNow() { return emscripten_get_now() / 1000.0; }

    bool open();
    void syncFrameSize();
    void enterBackground();
    void enterForeground();
    void saveEverything();
    void turn();
    void handleEvent(const SDL_Event& event);
};

WebHost* runningHost = nullptr;

bool WebHost::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("web: SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const int width = std::max(1, static_cast<int>(cssWidth));
    const int height = std::max(1, static_cast<int>(cssHeight));
    window = SDL_CreateWindow("Deep Fin", 0, 0, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        logError(std::string("web: cannot open the canvas: ") + SDL_GetError());
        return false;
    }
    // The browser paces presentation (requestAnimationFrame); SDL's software renderer would draw into a
    // part of a high-DPI canvas, so only the GLES2 renderer is used.
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer) {
        logError(std::string("web: cannot create a WebGL renderer: ") + SDL_GetError());
        return false;
    }
    renderer = std::make_unique<SdlRenderer>(sdlRenderer);
    // WebGL's drawing buffer is not kept between frames, so frames go through a canvas texture.
    drawer = std::make_unique<ChangedFrameDrawer>(*renderer, false);
    syncFrameSize();
    return true;
}

void WebHost::syncFrameSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;
    Director::instance().setFrameSize(Size(static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)));
    input.setPointScale(pointWidth > 0 ? static_cast<float>(pixelWidth) / pointWidth : 1,
                        pointHeight > 0 ? static_cast<float>(pixelHeight) / pointHeight : 1);
    // A resized canvas starts out cleared.
    drawer->redrawWhole();
}

void WebHost::saveEverything() {
    Settings::instance().flush();
    syncWebStorage();
}

void WebHost::enterBackground() {
    if (inBackground)
        return;
    inBackground = true;
    app.applicationDidEnterBackground();
    Director::instance().stopAnimation();
    saveEverything();
}

void WebHost::enterForeground() {
    if (!inBackground)
        return;
    inBackground = false;
    pacer.restart(secondsNow());
    // The browser may have dropped the canvas's pixels while the page was hidden.
    drawer->redrawWhole();
    Director::instance().startAnimation();
    app.applicationWillEnterForeground();
}

void WebHost::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) {
        // Visibility is taken from the browser's own event (see visibilityChanged), focus is not a
        // reason to pause a page that is still shown.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            syncFrameSize();
        return;
    }
    input.handle(event);
}

void WebHost::turn() {
    bool hadEvents = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
        hadEvents = true;
    }
    Director& director = Director::instance();
    const double now = secondsNow();
    if (!director.isAnimating() || director.isEnding()) {
        wasAnimating = false;
        return;
    }
    if (!wasAnimating)
        pacer.restart(now);
    wasAnimating = true;
    ++turns;
    // A replay watched faster steps more frames per interval, each of the same dt.
    const int steps = pacer.stepsDue(now) * director.getFramesPerStep();
    for (int i = 0; i < steps; ++i)
        director.stepFrame(static_cast<float>(director.getAnimationInterval()));
    // Without a step or an event nothing can have changed. An animation frame that draws nothing leaves
    // the canvas showing what it showed.
    if ((steps > 0 || hadEvents) && drawer->draw(director)) {
        SDL_RenderPresent(sdlRenderer);
        ++framesDrawn;
        for (const Rect& a : drawer->changedAreas())
            pixelsDrawn += a.size.width * a.size.height;
    }
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* host) {
    auto* web = static_cast<WebHost*>(host);
    if (event->hidden)
        web->enterBackground();
    else
        web->enterForeground();
    return EM_FALSE;
}

void runTurn(void* host) {
    static_cast<WebHost*>(host)->turn();
}

}  // namespace

int startWebHost(Application& app) {
    // The host lives as long as the page, like the application it drives.
    auto* host = new WebHost(app);
    app.initGLContextAttrs();
    if (!host->open())
        return 1;
    if (!app.applicationDidFinishLaunching()) {
        logError("web: the application failed to launch");
        return 1;
    }
    runningHost = host;
    // Saves are written at once (no threads here); each one reaches IndexedDB right after.
    FileWriter::instance().setWriteHook([](const std::string&, bool written) {
        if (written)
            syncWebStorage();
    });
    emscripten_set_visibilitychange_callback(host, EM_FALSE, visibilityChanged);
    // The application has set its interval now.
    host->pacer =
        FramePacer::displayDriven(Director::instance().getAnimationInterval(), WebHost::secondsNow());
    emscripten_set_main_loop_arg(runTurn, host, 0, EM_FALSE);
    return 0;
}

}  // namespace engine

// Called by the page when it is left (pagehide): the settings and the data directory are saved at once.
extern "C" EMSCRIPTEN_KEEPALIVE void deepfin_page_hidden() {
    if (engine::runningHost)
        engine::runningHost->saveEverything();
}

// The page's window.deepfin.drawing(): animation frames the game ran, frames it drew and the canvas pixels
// those drew again, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* deepfin_drawing() {
    static std::string counts;
    const engine::WebHost* host = engine::runningHost;
    counts = "{\"turns\":" + std::to_string(host ? host->turns : 0) +
             ",\"drawn\":" + std::to_string(host ? host->framesDrawn : 0) +
             ",\"pixels\":" + std::to_string(static_cast<long long>(host ? host->pixelsDrawn : 0)) + "}";
    return counts.c_str();
}
