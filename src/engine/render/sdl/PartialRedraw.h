#pragma once

#include "engine/render/FrameRecorder.h"

#include <cstddef>
#include <vector>

struct SDL_Texture;

namespace engine {

class SdlRenderer;

// Draws a window's frames redrawing only where a frame differs from the one on screen.
//
// The areas are the bounds of the draws one frame has and the other has not (see
// FrameRecorder::differencesFrom), in whole output pixels, merged into at most MAX_AREAS rectangles;
// each area is cleared and drawn again with every draw that reaches it, clipped to the area, so every
// pixel ends as a full redraw would leave it. An output that keeps its pixels between presents (a
// software surface, a GL back buffer the window shows by copying parts of it) is drawn into directly,
// and changedAreas() tells the window which parts to show. Where the output does not keep them (a back
// buffer that is swapped), the frame is drawn into a canvas texture that keeps them, copied whole to
// the output after each frame.
class PartialRedraw {
public:
    // Rectangles beyond this count are merged (each costs the draw calls of everything under it).
    static constexpr size_t MAX_AREAS = 4;
    // Two rectangles whose union adds fewer output pixels than this are merged: redrawing a few more
    // pixels costs less than another area's draw calls.
    static constexpr float MERGE_SLACK = 64 * 64;
    // Areas covering more than this share of the output are drawn as one whole frame.
    static constexpr float WHOLE_SHARE = 0.6f;

    // `renderer` (not owned) must outlive this object. `keepsPixels`: the output keeps its pixels
    // between presents (a software renderer's surface), so no canvas is needed.
    PartialRedraw(SdlRenderer& renderer, bool keepsPixels);
    ~PartialRedraw();
    PartialRedraw(const PartialRedraw&) = delete;
    PartialRedraw& operator=(const PartialRedraw&) = delete;

    // Says whether the output keeps its pixels from now on (a window may start showing its frames
    // another way). A change draws the next frame whole: an output that did not keep its pixels holds
    // nothing defined, and the canvas is no longer needed.
    void setKeepsPixels(bool keepsPixels);
    // Draws `frame` to the output, where `shown` is the frame drawn last; everything when `full` (the
    // output was exposed, resized or is new). Set the renderer's view first.
    void draw(const FrameRecorder& frame, const FrameRecorder& shown, bool full);
    // The output pixels the last draw changed (the whole output after a full one).
    const std::vector<Rect>& changedAreas() const { return areas_; }

private:
    // Makes the canvas (again, at the output's size) when needed; true when it is new. On failure the
    // frames are drawn whole, straight to the output.
    bool makeCanvas();

    SdlRenderer& renderer_;
    bool keepsPixels_;
    bool keepsPixelsChanged_ = false;
    bool canvasFailed_ = false;
    SDL_Texture* canvas_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    std::vector<Rect> areas_;
};

}  // namespace engine
