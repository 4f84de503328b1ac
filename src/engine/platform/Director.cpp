/*
 * Drives the game frame by frame and moves scenes through their life cycle. A scene change is only
 * noted in pendingScene_ and carried out at the end of stepFrame, after schedules, actions and
 * physics, so callbacks do not lose the scene they run in. With a transition, the outgoing scene
 * is held by transition_ while the incoming one is already the running scene, and finishTransition
 * later ends the old one. Input follows from transition_ and overlayScene_, so it is worked out
 * again after either changes.
 */
#include "engine/platform/Director.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SceneTransition.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes held by other singletons may die during exit and still unregister here.
    static Director* director = new Director;
    return *director;
}

Director::Director() = default;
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
    // With nothing to leave, the transition is dropped and the scene enters before the call
    // returns.
    if (!runningScene_) {
        enterAtOnce(std::move(scene));
        return;
    }
    pendingScene_ = std::move(scene);
    pendingTransition_ = transition;
}

void Director::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    const Size before = resolution_.getFrameSize();
    // An unchanged size must not run the handler and lay out every scene again.
    if (before.width == pixels.width && before.height == pixels.height)
        return;
    resolution_.setFrameSize(pixels);
    // Runs before the scenes are told, so that their layout already reads the new design size.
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
    Ref<Scene> previous = std::move(overlayScene_);
    overlayScene_ = std::move(scene);
    // The old overlay has exited and been cleaned up before the new one enters.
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
        // At a time scale of 0.5, a frame of 1/60 s advances the game by 1/120 s, while the
        // transition below still gets the full 1/60 s.
        const float sceneDt = runningScene_ ? dt * runningScene_->getTimeScale() : dt;
        scheduler_.update(sceneDt);
        actionManager_.update(sceneDt);
        stepPhysics(sceneDt);
    }
    // The scene change runs on through a pause: input is off during a transition, so a transition that
    // waited for a resume could never be ended by the player.
    if (transition_ && transition_->advance(dt))
        finishTransition();
    // Checked after finishTransition, so a scene requested from its callbacks starts changing in
    // this same frame.
    if (pendingScene_)
        startSceneChange();
    steppingFrame_ = false;
}

void Director::stepPhysics(float dt) {
    // During a transition both worlds advance, each by the dt scaled for the incoming scene.
    for (Scene* scene : {transition_ ? transition_->outgoing() : nullptr, runningScene_.get()}) {
        if (scene && scene->getPhysicsWorld())
            scene->getPhysicsWorld()->step(dt);
    }
}

void Director::drawFrame(Renderer& renderer) {
    renderer.clear({0, 0, 0, 255});
    if (transition_) {
        transition_->draw(renderer, getVisibleSize());
    } else if (runningScene_) {
        runningScene_->visit(renderer, AffineTransform::identity(), DrawState{});
    }
    if (overlayScene_)
        overlayScene_->visit(renderer, AffineTransform::identity(), DrawState{});
}

void Director::startSceneChange() {
    // Comes before pendingScene_ is read: its callbacks may request another scene, and the latest
    // request should win.
    if (transition_)
        finishTransition();
    Ref<Scene> incoming = std::move(pendingScene_);
    const Transition transition = pendingTransition_;
    pendingTransition_ = Transition{};
    // Without a transition the old scene is cleaned up before the new one enters. Otherwise the
    // new one enters first and both live until finishTransition.
    if (transition.kind == Transition::None || transition.duration <= 0) {
        Ref<Scene> outgoing = runningScene_;
        outgoing->onExitTransitionDidStart();
        endScene(outgoing);
        enterAtOnce(std::move(incoming));
        return;
    }
    Ref<Scene> outgoing = runningScene_;
    // Switched off directly, because transition_ is not set yet and updateInputEnabled would not
    // count it.
    eventDispatcher_.setInputEnabled(false);
    outgoing->onExitTransitionDidStart();
    // Set before onEnter, so the incoming scene already finds isInTransition() true there.
    transition_ = std::make_unique<SceneTransition>(outgoing, incoming, transition);
    setRunningScene(incoming);
    incoming->onEnter();
}

void Director::finishTransition() {
    Ref<Scene> outgoing = transition_->releaseOutgoing();
    // Cleared before any scene callback runs and before input is worked out, which would otherwise
    // stay off.
    transition_.reset();
    endScene(std::move(outgoing));
    updateInputEnabled();
    if (runningScene_)
        runningScene_->onEnterTransitionDidFinish();
}

void Director::enterAtOnce(Ref<Scene> scene) {
    // Comes first so that getRunningScene() and the dispatcher's root already name this scene
    // inside onEnter.
    setRunningScene(scene);
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::endScene(Ref<Scene> scene) {
    if (!scene)
        return;
    // A scene that is not running skips onExit but still gets its cleanup.
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

void Director::setRunningScene(Ref<Scene> scene) {
    runningScene_ = std::move(scene);
    // The dispatcher is handed a bare pointer, so the running scene should change only through
    // here to keep the two in step.
    eventDispatcher_.setSceneRoot(runningScene_.get());
}

void Director::reset() {
    resizeHandler_ = nullptr;
    endScene(std::move(overlayScene_));
    // A pending scene has not entered yet, so it is dropped without onExit or cleanup.
    pendingScene_.reset();
    pendingTransition_ = Transition{};
    if (transition_)
        endScene(transition_->releaseOutgoing());
    transition_.reset();
    Ref<Scene> running = std::move(runningScene_);
    // The dispatcher lets go of the root before the scene ends and may be destroyed.
    setRunningScene(nullptr);
    endScene(std::move(running));
    // Done after the scenes have ended, so that whatever their exit callbacks scheduled or started
    // is cleared as well.
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    eventDispatcher_.reset();
    resolution_ = DesignResolution{};
    paused_ = false;
    ending_ = false;
    animating_ = true;
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    frameStartHook_ = nullptr;
    framesPerStep_ = 1;
}

}  // namespace engine
