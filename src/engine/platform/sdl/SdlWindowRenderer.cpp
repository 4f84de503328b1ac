#include "engine/platform/sdl/SdlWindowRenderer.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cstring>
#include <string>

namespace engine {
namespace {

bool softwareRequested() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && std::strcmp(driver, "software") == 0;
}

}  // namespace

SdlWindowRenderer::~SdlWindowRenderer() {
    close();
}

bool SdlWindowRenderer::open(SDL_Window* window) {
    close();
    window_ = window;
    if (!softwareRequested())
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        return openSoftware();
    decideVsync();
    return true;
}

bool SdlWindowRenderer::openSoftware() {
    // Set before the window's surface is first made; an SDL_FRAMEBUFFER_ACCELERATION in the environment
    // still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    surface_ = SDL_GetWindowSurface(window_);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError(std::string("window: cannot create a renderer: ") + SDL_GetError());
        surface_ = nullptr;
        return false;
    }
    // The surface is shown at once by SDL_UpdateWindowSurface: nothing waits for the display.
    vsync_ = false;
    gl_ = false;
    return true;
}

bool SdlWindowRenderer::reopenSurface() {
    if (!surface_)
        return true;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    surface_ = nullptr;
    return openSoftware();
}

void SdlWindowRenderer::decideVsync() {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    gl_ = std::strncmp(info.name, "opengl", 6) == 0;
    if (gl_) {
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        subBuffer_.find();
        // The renderer's context is current after its creation.
        if (vsync_ && SDL_GL_GetSwapInterval() == 0)
            stopVsync();
    }
}

void SdlWindowRenderer::stopVsync() {
    vsync_ = false;
    // The frames shown with vsync were swapped, so the back buffer holds no size learnt at once.
    swapNext_ = true;
    if (renderer_)
        SDL_RenderSetVSync(renderer_, 0);
}

void SdlWindowRenderer::finishDrawing() {
    if (!gl_ || !glFinish_)
        return;
    SDL_RenderFlush(renderer_);
    glFinish_();
}

void SdlWindowRenderer::present(const std::vector<Rect>& areas) {
    std::vector<SDL_Rect> rects;
    for (const Rect& a : areas) {
        rects.push_back({static_cast<int>(a.minX()), static_cast<int>(a.minY()),
                         static_cast<int>(a.size.width), static_cast<int>(a.size.height)});
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (copiesSubBuffer()) {
        if (!swapNext_ && width == shownWidth_ && height == shownHeight_) {
            SDL_RenderFlush(renderer_);
            subBuffer_.show(rects.empty() ? std::vector<SDL_Rect>{{0, 0, width, height}} : rects, height);
            wholeFrameNext_ = false;
            return;
        }
        // A new size (or the first frame, or the end of vsync) is shown by a swap. Mesa's software GL
        // learns its window's size again only after a swap, at the drawable's next use, and sends a
        // sub-buffer copy unclipped from a back buffer of the size it learnt, which X refuses (a fatal
        // error) where that is smaller than the rectangle. So the size is taken at once, by drawing a
        // point into the undefined back buffer: every window event sent before that is then in SDL's
        // queue, and a size other than this one reaches the host as an event and the renderer as
        // another size, swapped again.
        SDL_RenderPresent(renderer_);
        SDL_RenderDrawPoint(renderer_, 0, 0);
        SDL_RenderFlush(renderer_);
        shownWidth_ = width;
        shownHeight_ = height;
        swapNext_ = false;
        // The swap left the back buffer undefined.
        wholeFrameNext_ = true;
        return;
    }
    SDL_RenderPresent(renderer_);
    if (!surface_)
        return;
    if (rects.empty()) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

const char* SdlWindowRenderer::name() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0)
        return "none";
    return info.name;
}

void SdlWindowRenderer::close() {
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    surface_ = nullptr;
    vsync_ = false;
    gl_ = false;
    glFinish_ = nullptr;
    subBuffer_ = {};
    shownWidth_ = shownHeight_ = 0;
    swapNext_ = false;
    wholeFrameNext_ = false;
}

}  // namespace engine
