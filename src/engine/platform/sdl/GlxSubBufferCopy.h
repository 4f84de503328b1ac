#pragma once

#include <vector>

struct SDL_Rect;

namespace engine {

// Shows chosen rectangles of a GL window's back buffer without swapping it, through GLX's
// MESA_copy_sub_buffer. A swap leaves the back buffer undefined, so a frame drawn only where it changed
// needs a canvas that keeps the picture and a copy of all of it to the back buffer at every frame;
// a sub-buffer copy leaves the back buffer as it was, so the frame is drawn into the back buffer itself
// and only its changed parts are sent to the window. The copy does not wait for the display: use it only
// where the present does not wait either.
//
// Found only where SDL draws through GLX (its X11 video driver, EGL not forced) and the display lists the
// extension for the context's screen; anywhere else available() stays false.
class GlxSubBufferCopy {
public:
    // Looks the extension up for the GL context current now (the renderer's, right after its creation).
    void find();
    bool available() const { return copy_ != nullptr; }
    // Sends `areas` (output pixels, origin at the top left) of the back buffer to the window, whose output
    // is `outputHeight` pixels high, after the drawing submitted so far.
    void show(const std::vector<SDL_Rect>& areas, int outputHeight) const;

private:
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    void (*copy_)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

}  // namespace engine
