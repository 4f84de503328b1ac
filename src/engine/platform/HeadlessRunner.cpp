/*
 * Drives the engine without a window: the caller runs a scene, steps frames by hand and sends
 * touches and keys between them. Scenes and input go through the one Director, which is reset on
 * construction and destruction, so making a second runner ends the first one's scenes. Game time
 * moves only through step, which the other stepping methods call.
 */
#include "engine/platform/HeadlessRunner.h"

#include "engine/event/EventDispatcher.h"
#include "engine/platform/Director.h"

#include <cmath>

namespace engine {

namespace {

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

}  // namespace

HeadlessRunner::HeadlessRunner(Size frame) {
    Director& director = Director::instance();
    // Comes first, as it would put back the default sizes set below.
    director.reset();
    director.setFrameSize(frame);
    director.setDesignResolutionSize(1136, 640, ResolutionPolicy::FixedWidth);
    director.setAnimationInterval(FRAME_TIME);
}

HeadlessRunner::~HeadlessRunner() {
    Director::instance().reset();
}

void HeadlessRunner::run(Ref<Scene> scene) {
    Director::instance().runWithScene(std::move(scene));
}

void HeadlessRunner::step(int frames, float dt) {
    Director& director = Director::instance();
    // Read again before each frame, so a callback that stops the animation ends the run early.
    for (int i = 0; i < frames && director.isAnimating() && director.getFramesPerStep() > 0; ++i) {
        ++frames_;
        director.stepFrame(dt);
    }
}

bool HeadlessRunner::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i)
        step();
    // Asks once more, so `done` must bear a repeated call; success on the last allowed frame still
    // counts.
    return done();
}

void HeadlessRunner::stepSeconds(float seconds) {
    // Rounds to whole frames: 2.6 frames' worth steps 3, under half a frame none.
    step(static_cast<int>(std::lround(seconds / FRAME_TIME)));
}

void HeadlessRunner::touchBegan(int id, Vec2 p) {
    dispatcher().dispatchTouch(TouchPhase::Began, id, p);
}
void HeadlessRunner::touchMoved(int id, Vec2 p) {
    dispatcher().dispatchTouch(TouchPhase::Moved, id, p);
}
void HeadlessRunner::touchEnded(int id, Vec2 p) {
    dispatcher().dispatchTouch(TouchPhase::Ended, id, p);
}
void HeadlessRunner::touchCancelled(int id, Vec2 p) {
    dispatcher().dispatchTouch(TouchPhase::Cancelled, id, p);
}

void HeadlessRunner::tap(Vec2 p, int id) {
    touchBegan(id, p);
    touchEnded(id, p);
}

void HeadlessRunner::backKey() {
    dispatcher().dispatchKey(KeyCode::Back, true);
    dispatcher().dispatchKey(KeyCode::Back, false);
}

void HeadlessRunner::resize(Size frame) {
    Director::instance().setFrameSize(frame);
}

void HeadlessRunner::draw(Renderer& renderer) {
    Director::instance().drawFrame(renderer);
}

Scene* HeadlessRunner::runningScene() const {
    return Director::instance().getRunningScene();
}

}  // namespace engine
