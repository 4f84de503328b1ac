#include "engine/platform/web/WebHost.h"

#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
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

// More than this much time between two animation frames (a stalled tab, a debugger) is dropped.
constexpr double MAX_CATCH_UP_SECONDS = 0.25;
// An animation frame this close to the fixed interval counts as exactly one step, so the jitter of the
// browser's frame clock neither skips a step nor doubles the next one.
constexpr double FRAME_SNAP = 0.25;

struct WebHost {
    Application& app;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    SdlInput input;
    bool inBackground = false;
    double lastTime = 0;
    double pending = 0;

    explicit WebHost(Application& application) : app(application) {}

    bool open();
    void syncFrameSize();
    void enterBackground();
    void enterForeground();
    void saveEverything();
    void turn();
    void handleEvent(const SDL_Event& event);
    void draw();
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
    pending = 0;
    lastTime = emscripten_get_now();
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

void WebHost::draw() {
    Director& director = Director::instance();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &width, &height);
    const Size output(static_cast<float>(width), static_cast<float>(height));
    const Director::FrameView view = director.getFrameView(output);
    renderer->setView(view.origin, view.pixelsPerUnit, height);
    director.drawFrame(*renderer, output);
    SDL_RenderPresent(sdlRenderer);
}

void WebHost::turn() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);

    Director& director = Director::instance();
    const double now = emscripten_get_now();
    pending = std::min(pending + (now - lastTime) / 1000.0, MAX_CATCH_UP_SECONDS);
    lastTime = now;
    if (!director.isAnimating() || director.isEnding()) {
        pending = 0;
        return;
    }
    const double interval = director.getAnimationInterval();
    if (pending > interval * (1 - FRAME_SNAP) && pending < interval * (1 + FRAME_SNAP))
        pending = interval;
    if (pending < interval)
        return;
    // A replay watched faster steps more frames per interval, each of the same dt.
    while (pending >= interval) {
        for (int i = 0; i < director.getFramesPerStep(); ++i)
            director.stepFrame(static_cast<float>(interval));
        pending -= interval;
    }
    draw();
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
    host->lastTime = emscripten_get_now();
    emscripten_set_main_loop_arg(runTurn, host, 0, EM_FALSE);
    return 0;
}

}  // namespace engine

// Called by the page when it is left (pagehide): the settings and the data directory are saved at once.
extern "C" EMSCRIPTEN_KEEPALIVE void deepfin_page_hidden() {
    if (engine::runningHost)
        engine::runningHost->saveEverything();
}
