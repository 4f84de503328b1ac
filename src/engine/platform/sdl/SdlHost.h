#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <string>

namespace engine {

class Application;

struct SdlHostOptions {
    std::string title = "Deep Fin";
    int windowWidth = 1136;  // window size in points at start
    int windowHeight = 640;
    bool fullscreen = false;
    // Test and demo switches: after this many game frames (fixed steps), save the frame as a PNG (0 = never).
    int screenshotAfterFrames = 0;
    std::string screenshotPath;
    // After this many game frames, close the window as the user would (0 = never).
    int quitAfterFrames = 0;
    // Writes one line per presented frame here and prints the percentiles at exit (see FrameStats);
    // empty for none.
    std::string frameStatsPath;
};

// The desktop window loop. Opens a resizable, high-DPI aware window, keeps the Director's frame size
// equal to the window's pixel size (the 1136-wide fixed-width design space shows more or less height),
// turns input into engine events (SdlInput), steps the Director with its fixed animation interval on one
// clock (see FramePacer: vsync where the present really waits for the display, else a sleep to an
// absolute deadline; a stall is dropped, not caught up) and draws a frame only when it differs from the
// one on screen (see FrameRecorder), or the window was exposed or resized. The renderer is opened as
// SdlWindowRenderer says: where no accelerated renderer is available (or SDL_RENDER_DRIVER=software),
// SDL's software renderer draws on the window's surface with SdlRenderer's fast paths.
//
// Keys: F11 or Alt+Enter toggle fullscreen. Minimising or losing focus calls the application's
// applicationDidEnterBackground and stops the animation; restoring or regaining focus calls
// applicationWillEnterForeground and starts it again. Closing the window or Director::end() ends the
// loop; the settings are flushed before run() returns.
class SdlHost {
public:
    explicit SdlHost(SdlHostOptions options = {});
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens the window, launches `app` and loops until the end. Returns 0 after a clean end, 1 when the
    // window cannot be opened, the launch fails or the screenshot cannot be saved (one log line each).
    int run(Application& app);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
