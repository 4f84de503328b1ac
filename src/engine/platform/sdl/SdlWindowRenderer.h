#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

// The renderer a window draws with, opened the same way by the game's window host and by the bare present
// loop, so that both pace by the same decision.
//
// Accelerated with vsync requested, unless SDL_RENDER_DRIVER=software or no accelerated renderer is
// available; then SDL's software renderer on the window's own surface, which SDL shows directly (its
// default under X11 would upload that surface into a GL texture and draw it every frame).
//
// Vsync: SDL reports vsync for a GL renderer even where the driver leaves the swap interval at 0 (Mesa
// under Xvfb) and then stands in for it with whole-millisecond sleeps inside the present, a 16 ms cadence
// that beats against a 1/60 s step. So a GL renderer counts as vsynced only while its swap interval is
// not 0; otherwise SDL's stand-in is switched off and the loop sleeps to its own deadlines. The loop's
// FramePacer checks the rest on the first presents; where it refuses vsync, call stopVsync().
//
// A GL renderer that does not wait for vsync shows its frames by copying the changed areas of the back
// buffer to the window where GLX offers that (see GlxSubBufferCopy), so the back buffer keeps its pixels.
class SdlWindowRenderer {
public:
    SdlWindowRenderer() = default;
    ~SdlWindowRenderer();
    SdlWindowRenderer(const SdlWindowRenderer&) = delete;
    SdlWindowRenderer& operator=(const SdlWindowRenderer&) = delete;

    // Opens the renderer for `window` (not owned); false plus one log line when none can be created.
    bool open(SDL_Window* window);
    // The window's surface dies with every resize: a software renderer on it is made again (nothing to do
    // for an accelerated one). Whatever drew through the old renderer must be gone first.
    bool reopenSurface();
    void close();

    SDL_Renderer* get() const { return renderer_; }
    // The surface a software renderer draws into; null for an accelerated renderer.
    SDL_Surface* surface() const { return surface_; }
    // True when the present is expected to wait for the display.
    bool vsync() const { return vsync_; }
    void stopVsync();
    // Has the GPU finish the frame's drawing now, so that a sleep before the present does not push the
    // drawing itself (Mesa's software GL draws at the swap) past the deadline.
    void finishDrawing();
    // True when the output keeps its pixels from one present to the next, so a frame may be drawn only
    // where it changed: a software renderer's surface, or a GL back buffer shown by sub-buffer copies.
    // Otherwise (a swap) the output's pixels are undefined after each present. It turns false to true
    // when vsync stops; the frame after that must be drawn whole.
    bool keepsPixels() const { return surface_ || copiesSubBuffer(); }
    // True when the output, though it keeps its pixels, lost them at the last present (a GL window shows
    // its first frame, a new size and the frame after vsync stopped by a swap): draw the next one whole.
    bool wholeFrameNext() const { return wholeFrameNext_; }
    // `areas`: the only parts of the output that changed (output pixels from the top-left, whole; none:
    // all of it); only a renderer that keeps its pixels shows just those.
    void present(const std::vector<Rect>& areas = {});
    // SDL's name of the renderer ("opengl", "software", ...).
    const char* name() const;

private:
    bool openSoftware();
    void decideVsync();
    bool copiesSubBuffer() const { return !vsync_ && subBuffer_.available(); }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool vsync_ = false;
    bool gl_ = false;
    void (*glFinish_)() = nullptr;
    GlxSubBufferCopy subBuffer_;
    // The output size at the last swap of a renderer that otherwise copies sub-buffers.
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    bool swapNext_ = false;
    bool wholeFrameNext_ = false;
};

}  // namespace engine
