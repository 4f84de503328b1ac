#pragma once

#include "engine/render/FrameRecorder.h"
#include "engine/render/sdl/PartialRedraw.h"

#include <vector>

namespace engine {

class Director;
class SdlRenderer;

// Draws the Director's frames on a window's or a page's SDL output only where they change: each frame is
// recorded first (FrameRecorder); a frame that looks like the one on screen draws nothing, any other
// redraws only its changed areas (PartialRedraw). The first frame, and the next one after redrawWhole(),
// is drawn whole. The desktop window and the browser host both draw through it.
class ChangedFrameDrawer {
public:
    // `renderer` (not owned) must outlive this object. `keepsPixels`: the output keeps its pixels between
    // presents (a software window surface, a GL back buffer shown by sub-buffer copies); otherwise frames
    // go through a canvas texture.
    ChangedFrameDrawer(SdlRenderer& renderer, bool keepsPixels);

    // The output starts or stops keeping its pixels (see PartialRedraw::setKeepsPixels).
    void setKeepsPixels(bool keepsPixels) { partial_.setKeepsPixels(keepsPixels); }

    // The next frame is drawn whole even if it looks like the one on screen (the output was exposed,
    // resized, or lost its pixels).
    void redrawWhole() { redraw_ = true; }
    // Records `director`'s frame for the renderer's output and draws it unless it looks like the one on
    // screen; true when something was drawn (the caller presents then).
    bool draw(Director& director);
    // The output pixels (from the top-left, whole) the last drawn frame changed, for a present that can
    // show only those.
    const std::vector<Rect>& changedAreas() const { return partial_.changedAreas(); }

private:
    SdlRenderer& renderer_;
    PartialRedraw partial_;
    bool redraw_ = true;
    // The frame being built and the one on screen.
    FrameRecorder frame_;
    FrameRecorder shown_;
};

}  // namespace engine
