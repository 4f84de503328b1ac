#pragma once

namespace engine {

class Application;

// The browser host. Opens the page's canvas (#canvas) at the page's CSS size and device pixel ratio with
// SDL's GLES2 renderer (WebGL), launches `app`, and hands the loop to the browser: one turn per animation
// frame turns SDL input into engine events (SdlInput), steps the Director's fixed interval as the window
// does (FramePacer::displayDriven: the game's rate at any refresh, a stall dropped rather than caught up;
// each step is Director::getFramesPerStep frames, more than one while a replay is watched faster) and,
// after a step or an event, draws only what changed (ChangedFrameDrawer, through a canvas texture). A
// turn that draws nothing leaves the canvas showing what it showed. A resize or rotation of the page
// resizes the canvas and the Director's frame size.
//
// Every completed save (FileWriter) writes the data directory back to IndexedDB.
//
// The page's visibility drives the life cycle, at once from the browser's event (no frame runs while
// the page is hidden): hidden calls applicationDidEnterBackground, stops the animation, flushes the
// settings and writes the data directory back to IndexedDB; visible calls
// applicationWillEnterForeground and starts it again. Leaving the page (pagehide) flushes and writes
// back as well.
//
// Returns 0 once the loop runs (main then returns; the page keeps the game running), 1 when the
// canvas cannot be opened or the launch fails (one log line each). `app` must live as long as the page.
int startWebHost(Application& app);

}  // namespace engine
