/*
 * Drives the running scene frame by frame, carries out scene changes, and maps output pixels to
 * design coordinates. A scene asked for while another runs waits in pendingScene_ until the end of
 * stepFrame, after the scheduler, actions and physics have run; with a timed transition the old
 * scene lives on inside transition_ until finishTransition ends it. Input is off while a
 * transition or an overlay scene exists. Frame size changes go through applyFrameSize, which
 * publishes the new visible area before the scenes lay themselves out again, while getFrameView
 * fits a held size into the real output.
 */
#include "engine/platform/Director.h"

#include "engine/base/Log.h"
#include "engine/base/VisibleArea.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SceneTransition.h"

#include <algorithm>

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes held by other singletons may die during exit and still unregister here.
    static Director* director = new Director;
    return *director;
}

Director::Director() {
    publishVisibleArea(resolution_);
}
Director::~Director() = default;

void Director::runWithScene(Ref<Scene> scene) {
    if (!scene) {
        logError("Director::runWithScene: null scene");
        return;
    }
    if (runningScene_) {
        replaceScene(std::move(scene));
        return;
    }
    enterAtOnce(std::move(scene));
}

void Director::replaceScene(Ref<Scene> scene) {
    replaceScene(std::move(scene), Transition{});
}

void Director::replaceScene(Ref<Scene> scene, const Transition& transition) {
    if (!scene) {
        logError("Director::replaceScene: null scene");
        return;
    }
    if (!runningScene_) {
        enterAtOnce(std::move(scene));
        return;
    }
    // Overwrites a request still waiting: of two calls in one frame the last wins, together with
    // its transition, and the first scene is dropped without having been entered.
    pendingScene_ = std::move(scene);
    pendingTransition_ = transition;
}

void Director::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    // During a hold the real size is just remembered; releaseFrameSize applies it later.
    if (frameHeld_) {
        outputSize_ = pixels;
        return;
    }
    applyFrameSize(pixels);
}

void Director::holdFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    // Saved on the first hold alone: on a second one getFrameSize() already returns the held size,
    // and the real output size would be lost.
    if (!frameHeld_)
        outputSize_ = getFrameSize();
    frameHeld_ = true;
    applyFrameSize(pixels);
}

void Director::releaseFrameSize() {
    if (!frameHeld_)
        return;
    frameHeld_ = false;
    applyFrameSize(outputSize_);
}

Director::FrameView Director::getFrameView(Size output) const {
    const Vec2 visibleOrigin = getVisibleOrigin();
    const Size frame = getFrameSize();
    FrameView view{visibleOrigin, getFrameScale(), Rect(0, 0, output.width, output.height)};
    if (!frameHeld_ || frame.width <= 0 || frame.height <= 0 || output.width <= 0 || output.height <= 0)
        return view;
    // The whole frame, as large as the output allows, centred.
    const float fit = std::min(output.width / frame.width, output.height / frame.height);
    const Size shown(frame.width * fit, frame.height * fit);
    // A 400x300 frame in a 1000x600 output gives fit = min(2.5, 2) = 2, a shown size of 800x600
    // and a corner of (100, 0). At a frame scale of 1 that is 2 pixels per unit, so the view's
    // origin lies 50 units left of the visible origin.
    const Vec2 corner((output.width - shown.width) * 0.5f, (output.height - shown.height) * 0.5f);
    view.pixelsPerUnit = getFrameScale() * fit;
    view.origin = {visibleOrigin.x - corner.x / view.pixelsPerUnit,
                   visibleOrigin.y - corner.y / view.pixelsPerUnit};
    view.picture = Rect(corner, shown);
    return view;
}

Vec2 Director::convertFramePointToDesign(Vec2 pixelTopLeft) const {
    const Size output = getOutputSize();
    const FrameView view = getFrameView(output);
    // Pixels count down from the top and design units up from the bottom, hence the flip by the
    // output height. In the held example above, pixel x = 100 adds 50 units and lands on the
    // visible area's left edge.
    return {view.origin.x + pixelTopLeft.x / view.pixelsPerUnit,
            view.origin.y + (output.height - pixelTopLeft.y) / view.pixelsPerUnit};
}

void Director::applyFrameSize(Size pixels) {
    const Size before = resolution_.getFrameSize();
    if (before.width == pixels.width && before.height == pixels.height)
        return;
    resolution_.setFrameSize(pixels);
    publishVisibleArea(resolution_);
    if (resizeHandler_)
        resizeHandler_();
    // Kept alive: a screen's re-layout may replace the scene or clear the overlay.
    const Ref<Scene> shown[] = {overlayScene_, runningScene_,
                                transition_ ? Ref<Scene>(transition_->outgoing()) : nullptr, pendingScene_};
    for (const Ref<Scene>& scene : shown) {
        if (scene)
            scene->onResize();
    }
}

void Director::setOverlayScene(Ref<Scene> scene) {
    // The member already holds the new overlay when the old one's exit and cleanup run, and the
    // local reference keeps the old one alive through them.
    Ref<Scene> previous = std::move(overlayScene_);
    overlayScene_ = std::move(scene);
    endScene(std::move(previous));
    if (overlayScene_) {
        overlayScene_->onEnter();
        overlayScene_->onEnterTransitionDidFinish();
    }
    updateInputEnabled();
}

void Director::updateInputEnabled() {
    eventDispatcher_.setInputEnabled(!transition_ && !overlayScene_);
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    resolution_.setDesignSize({width, height}, policy);
    publishVisibleArea(resolution_);
}

Transition Director::getTransition() const {
    return transition_ ? transition_->description() : Transition{};
}

void Director::stepFrame(float dt) {
    // Called through a copy, since the hook may replace or clear itself.
    if (frameStartHook_) {
        const std::function<void()> hook = frameStartHook_;
        hook();
    }
    steppingFrame_ = true;
    ++totalFrames_;
    // The pause is read once: a callback that pauses the engine lets the rest of this frame finish,
    // so an action started together with the pause timer still gets its last step.
    if (!paused_) {
        // The scene's time scale slows or speeds its timers, actions and physics together: at 0.5
        // a dt of 0.016 becomes 0.008. The transition further down gets the unscaled dt.
        const float sceneDt = runningScene_ ? dt * runningScene_->getTimeScale() : dt;
        scheduler_.update(sceneDt);
        actionManager_.update(sceneDt);
        // Physics comes last so that its step sees the nodes where this frame's timers and actions
        // left them.
        stepPhysics(sceneDt);
    }
    // The scene change runs on through a pause: input is off during a transition, so a transition that
    // waited for a resume could never be ended by the player.
    if (transition_ && transition_->advance(dt))
        finishTransition();
    if (pendingScene_)
        startSceneChange();
    steppingFrame_ = false;
}

void Director::stepPhysics(float dt) {
    // During a transition both scenes are on screen, so both worlds advance, the outgoing one
    // first.
    for (Scene* scene : {transition_ ? transition_->outgoing() : nullptr, runningScene_.get()}) {
        if (scene && scene->getPhysicsWorld())
            scene->getPhysicsWorld()->step(dt);
    }
}

void Director::drawFrame(Renderer& renderer, Size output) {
    renderer.clear({0, 0, 0, 255});
    if (transition_) {
        transition_->draw(renderer, getVisibleSize());
    } else if (runningScene_) {
        runningScene_->visit(renderer, AffineTransform::identity(), DrawState{});
    }
    if (overlayScene_)
        overlayScene_->visit(renderer, AffineTransform::identity(), DrawState{});
    if (frameHeld_)
        paintBars(renderer, output);
}

// Scenes draw past the visible area (full-screen art, swimmers on their way in): around a held frame
// that would show in the bars, so they are painted last. Each bar reaches a unit past the output.
void Director::paintBars(Renderer& renderer, Size output) const {
    const FrameView view = getFrameView(output);
    const Vec2 low(view.origin.x - 1, view.origin.y - 1);
    const Vec2 high(view.origin.x + output.width / view.pixelsPerUnit + 1,
                    view.origin.y + output.height / view.pixelsPerUnit + 1);
    const Vec2 from = getVisibleOrigin();
    const Vec2 to(from.x + getVisibleSize().width, from.y + getVisibleSize().height);
    // Left and right bars take the full height, bottom and top ones just the width between them.
    // With the frame 50 units in from each side and flush at top and bottom, the side bars are 51
    // wide and drawn, the others 1 high and skipped.
    const Rect bars[] = {
        Rect(low.x, low.y, from.x - low.x, high.y - low.y),
        Rect(to.x, low.y, high.x - to.x, high.y - low.y),
        Rect(from.x, low.y, to.x - from.x, from.y - low.y),
        Rect(from.x, to.y, to.x - from.x, high.y - to.y),
    };
    static constexpr int QUAD[] = {0, 1, 2, 0, 2, 3};
    const Color4B black{0, 0, 0, 255};
    for (const Rect& bar : bars) {
        // Only a bar wider than the unit of slack is really there.
        if (bar.size.width <= 1 || bar.size.height <= 1)
            continue;
        const Vertex corners[] = {
            {{bar.minX(), bar.minY()}, black, {0, 0}},
            {{bar.maxX(), bar.minY()}, black, {0, 0}},
            {{bar.maxX(), bar.maxY()}, black, {0, 0}},
            {{bar.minX(), bar.maxY()}, black, {0, 0}},
        };
        renderer.drawTriangles(nullptr, corners, 4, QUAD, 6);
    }
}

void Director::startSceneChange() {
    // A change that arrives during a transition cuts it short, so that its incoming scene is fully
    // entered before it becomes the outgoing one. This runs before pendingScene_ is taken, so a
    // replaceScene call made from those callbacks still decides which scene comes next.
    if (transition_)
        finishTransition();
    // Emptied before the exit and enter callbacks run, so a replaceScene call from one of them is
    // kept for the next frame.
    Ref<Scene> incoming = std::move(pendingScene_);
    const Transition transition = pendingTransition_;
    pendingTransition_ = Transition{};
    if (transition.kind == Transition::Kind::None || transition.duration <= 0) {
        Ref<Scene> outgoing = runningScene_;
        outgoing->onExitTransitionDidStart();
        endScene(outgoing);
        enterAtOnce(std::move(incoming));
        return;
    }
    Ref<Scene> outgoing = runningScene_;
    eventDispatcher_.setInputEnabled(false);
    outgoing->onExitTransitionDidStart();
    transition_ = std::make_unique<SceneTransition>(outgoing, incoming, transition);
    // The incoming scene is made the running one, and the dispatcher's root, before its onEnter,
    // which may already look at either.
    setRunningScene(incoming);
    incoming->onEnter();
}

void Director::finishTransition() {
    Ref<Scene> outgoing = transition_->releaseOutgoing();
    // Cleared before updateInputEnabled, which would otherwise still see a transition and leave
    // input off.
    transition_.reset();
    endScene(std::move(outgoing));
    updateInputEnabled();
    if (runningScene_)
        runningScene_->onEnterTransitionDidFinish();
}

void Director::enterAtOnce(Ref<Scene> scene) {
    setRunningScene(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::endScene(Ref<Scene> scene) {
    if (!scene)
        return;
    // A scene that is not running skips onExit but is still cleaned up.
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

void Director::setRunningScene(Ref<Scene> scene) {
    runningScene_ = std::move(scene);
    // The dispatcher holds a plain pointer, so it has to change together with runningScene_.
    eventDispatcher_.setSceneRoot(runningScene_.get());
}

void Director::reset() {
    resizeHandler_ = nullptr;
    endScene(std::move(overlayScene_));
    pendingScene_.reset();
    pendingTransition_ = Transition{};
    if (transition_)
        endScene(transition_->releaseOutgoing());
    transition_.reset();
    Ref<Scene> running = std::move(runningScene_);
    // The dispatcher's root is cleared before the old scene is torn down. Scenes end ahead of the
    // scheduler, actions and dispatcher being emptied, so whatever their cleanup leaves or adds
    // there is removed too.
    setRunningScene(nullptr);
    endScene(std::move(running));
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    eventDispatcher_.reset();
    resolution_ = DesignResolution{};
    publishVisibleArea(resolution_);
    frameHeld_ = false;
    outputSize_ = Size();
    paused_ = false;
    ending_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    frameStartHook_ = nullptr;
    framesPerStep_ = 1;
}

}  // namespace engine
