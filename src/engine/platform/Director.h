#pragma once

#include "engine/action/ActionManager.h"
#include "engine/base/DesignResolution.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/Transition.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class SceneTransition;

// The scene runner: owns the scheduler, the action manager and the event dispatcher, holds the
// running scene and steps everything with the frame time the loop hands it. Created on first use and
// never destroyed (nodes unregister from its managers in their destructors, whenever those run).
class Director {
public:
    // One per process, on purpose: the host drives one display with one frame loop, and every node
    // registers its actions, schedules and listeners with these managers wherever it is made.
    static Director& instance();

    // Runs the first scene at once (onEnter and onEnterTransitionDidFinish before returning). With a
    // scene already running it acts as replaceScene.
    void runWithScene(Ref<Scene> scene);
    // Replaces the running scene at the end of the current (or next) stepFrame, so a callback may call
    // it freely. The old scene gets onExitTransitionDidStart and the new one onEnter when the change
    // starts; the old one gets onExit and cleanup and the new one onEnterTransitionDidFinish when it
    // ends (at once without a transition). A second call before the change starts wins; a call during
    // a transition finishes that transition first.
    void replaceScene(Ref<Scene> scene);
    void replaceScene(Ref<Scene> scene, const Transition& transition);
    // The scene being shown; during a transition the incoming one.
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isInTransition() const { return transition_ != nullptr; }
    // The scene change in progress (kind, duration, colour); a None transition when there is none.
    Transition getTransition() const;

    // Engine-wide pause: schedules, per-frame updates, actions and physics stop; drawing, input and a
    // scene change (its transition clock) go on, so the scenes stand still while a transition runs its
    // course. A pause requested inside a frame takes effect from the next frame.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Asks the main loop to finish.
    void end() { ending_ = true; }
    bool isEnding() const { return ending_; }
    // The host stops and starts the frame loop (background, foreground); the loops step no frame while
    // the animation is stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Frames the window and web loops step for each frame of real time (1; 2 or 4 to watch a replay
    // faster; 0 holds the game still while the host goes on drawing, a paused watch, and the headless
    // runner then steps none either). The dt of each frame stays the animation interval, so the game
    // plays exactly as at 1. A negative count is taken as 1.
    void setFramesPerStep(int frames) { framesPerStep_ = frames >= 0 ? frames : 1; }
    int getFramesPerStep() const { return framesPerStep_; }
    // Seconds per frame the host loop aims for (and the dt it feeds to stepFrame).
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Window pixels and the design space (see DesignResolution).
    //
    // setFrameSize is the one resize entry point: the host calls it with the drawable's pixel size at
    // start and whenever that changes (window resize, fullscreen, display density, a browser's resize
    // or rotation). When the size differs from the current one it stores it, runs the resize handler
    // (where the application recomputes its design resolution as it did at launch) and then calls
    // Node::onResize on the overlay and on the running, outgoing and pending scenes, so every screen
    // places itself again at once. Sizes without area are ignored.
    //
    // While the frame is held (holdFrameSize), the host's sizes only set the output size and the game
    // keeps the held frame.
    void setFrameSize(Size pixels);
    // The frame the game is laid out for (pixels): the host's drawable, or the held frame.
    Size getFrameSize() const { return resolution_.getFrameSize(); }
    // A watched replay holds the frame its game was recorded at, whatever the viewer's window does: the
    // game gets `pixels` as if the host had resized to it, and from then on a resize by the host only
    // changes the output size, in which the held frame is shown whole and centred with black bars
    // beside or above and below it (see getFrameView). Holding again changes the held frame (a resize the
    // recording made). Release gives the game the host's current size again. Sizes without area are
    // ignored.
    void holdFrameSize(Size pixels);
    void releaseFrameSize();
    bool isFrameSizeHeld() const { return frameHeld_; }
    // The host's drawable (pixels): the frame size unless the frame is held.
    Size getOutputSize() const { return frameHeld_ ? outputSize_ : getFrameSize(); }
    // How design units map to an output of `output` pixels: pixel x = (design x - origin x) ×
    // pixelsPerUnit from the left edge, pixel y = output height - (design y - origin y) × pixelsPerUnit
    // from the top. `picture` is the part of the output (pixels, origin top-left) the visible area
    // fills: all of it unless the frame is held and of another shape than the output.
    struct FrameView {
        Vec2 origin;
        float pixelsPerUnit = 1;
        Rect picture;
    };
    FrameView getFrameView(Size output) const;
    FrameView getFrameView() const { return getFrameView(getOutputSize()); }
    using ResizeHandler = std::function<void()>;
    void setResizeHandler(ResizeHandler handler) { resizeHandler_ = std::move(handler); }
    // A scene drawn over the running one (a notice such as "turn your device"). Setting one enters it at
    // once and ends the previous one; null clears it. While an overlay is shown input is off. Scene
    // changes go on below it.
    void setOverlayScene(Ref<Scene> scene);
    Scene* getOverlayScene() const { return overlayScene_.get(); }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return resolution_.getDesignSize(); }
    // The same as engine::visibleSize() and visibleOrigin() (base/VisibleArea.h), which need no Director.
    Size getVisibleSize() const { return resolution_.getVisibleSize(); }
    Vec2 getVisibleOrigin() const { return resolution_.getVisibleOrigin(); }
    // Frame pixels per design unit.
    float getFrameScale() const { return resolution_.getScale(); }
    // A point of the output (pixels, origin top-left, y down), as the host reports a touch, in design
    // coordinates (y up), through getFrameView.
    Vec2 convertFramePointToDesign(Vec2 pixelTopLeft) const;

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // One frame of `dt` seconds: unless paused, schedules, then actions, then physics (each with dt
    // times the running scene's time scale); then (paused or not) the transition clock, then the pending
    // scene change. The frame is counted first, so callbacks of frame N read getTotalFrames() == N.
    void stepFrame(float dt);
    // True while stepFrame runs (input dispatched then comes from inside the frame, e.g. a computer
    // player's per-frame update, not from the host between frames).
    bool isSteppingFrame() const { return steppingFrame_; }
    // Runs at the start of every stepFrame, before the frame is counted and whether or not the engine is
    // paused: the point between two frames where a replay hands in the host's input. Empty for none.
    void setFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }
    // Draws the running scene (both scenes during a transition), then the overlay, for an output of
    // `output` pixels (getOutputSize() when not given). Around a held frame it then paints the bars
    // black, over anything the scenes drew beyond the visible area.
    void drawFrame(Renderer& renderer) { drawFrame(renderer, getOutputSize()); }
    void drawFrame(Renderer& renderer, Size output);
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Ends and drops every scene and the overlay, every schedule, action and listener, forgets the
    // resize handler and the frame start hook and restores the defaults (not paused, not ending,
    // animating, 1136x640 frame and design size, no frame held) so that tests start clean.
    void reset();

private:
    Director();
    ~Director();

    void startSceneChange();
    void finishTransition();
    void enterAtOnce(Ref<Scene> scene);
    static void endScene(Ref<Scene> scene);
    void setRunningScene(Ref<Scene> scene);
    void stepPhysics(float dt);
    // Input is on unless a transition runs or an overlay is shown.
    void updateInputEnabled();
    // Makes `pixels` the game's frame: the resize handler, then onResize on every shown scene.
    void applyFrameSize(Size pixels);
    void paintBars(Renderer& renderer, Size output) const;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    DesignResolution resolution_;
    bool frameHeld_ = false;
    Size outputSize_;

    ResizeHandler resizeHandler_;
    Ref<Scene> overlayScene_;
    Ref<Scene> runningScene_;
    Ref<Scene> pendingScene_;
    Transition pendingTransition_;
    std::unique_ptr<SceneTransition> transition_;

    std::function<void()> frameStartHook_;
    int framesPerStep_ = 1;
    bool steppingFrame_ = false;
    bool paused_ = false;
    bool ending_ = false;
    bool animating_ = true;
    double animationInterval_ = 1.0 / 60.0;
    uint64_t totalFrames_ = 0;
};

}  // namespace engine
