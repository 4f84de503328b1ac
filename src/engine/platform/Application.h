#pragma once

namespace engine {

// The custom event the game's application object sends when the app goes to the background (the
// window lost focus or was minimised), so a running game can pause itself.
inline constexpr const char* EVENT_DID_ENTER_BACKGROUND = "app_did_enter_background";

// Colour, depth and stencil bits the game would like for the window's drawing context. They are only
// stored (setGLContextAttrs) for the game to read back: the SDL renderer backend does not request them.
struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

// The game's application object, driven by the host loop that is handed it. There is no process-wide
// instance: what else needs the application's life cycle is given a way to it (the game's context
// routes a watched replay's recorded trips to the background).
class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called once the host is ready (window or headless); false aborts the start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background / came back (window minimised and restored on desktop).
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Called before the view exists; set the attributes with setGLContextAttrs.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();
};

}  // namespace engine
