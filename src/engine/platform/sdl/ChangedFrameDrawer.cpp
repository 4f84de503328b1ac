/*
 * Records the Director's frame, compares it with the one on screen and draws it only when it
 * differs or a whole redraw was asked for.
 */
#include "engine/platform/sdl/ChangedFrameDrawer.h"

#include "engine/platform/Director.h"
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <utility>

namespace engine {

ChangedFrameDrawer::ChangedFrameDrawer(SdlRenderer& renderer, bool keepsPixels)
    : renderer_(renderer), partial_(renderer, keepsPixels) {}

bool ChangedFrameDrawer::draw(Director& director) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.sdlRenderer(), &width, &height);
    const Size outputSize(static_cast<float>(width), static_cast<float>(height));
    director.drawFrame(frame_, outputSize);
    if (!redraw_ && frame_.sameAs(shown_))
        return false;
    const Director::FrameView view = director.getFrameView(outputSize);
    renderer_.setView(view.origin, view.pixelsPerUnit, height);
    partial_.draw(frame_, shown_, redraw_);
    redraw_ = false;
    // The frame just drawn becomes the reference for the next comparison, and the old recording is
    // the one drawn into next.
    std::swap(frame_, shown_);
    return true;
}

}  // namespace engine
