#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>

namespace engine {

// The loop without a window: the test fixture and the headless mode of the game. It configures the
// Director for a frame of the given pixel size with the 1136x640 fixed-width design resolution and
// steps exact frames. Input goes in at design coordinates. The destructor resets the Director, so a
// runner per test starts and ends clean.
class HeadlessRunner {
public:
    static constexpr float FRAME_TIME = 1.0f / 60.0f;

    explicit HeadlessRunner(Size frame = {1136, 640});
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // Runs the first scene (entered at once) or replaces the running one without a transition (taking
    // effect at the end of the next step).
    void run(Ref<Scene> scene);
    // Steps `frames` frames of `dt`. No frame is stepped while the Director's animation is stopped or
    // its frames per step are 0 (a paused watch); more frames per step make no difference here.
    void step(int frames = 1, float dt = FRAME_TIME);
    // Steps until `done()` holds (checked after each frame), at most `maxFrames`; returns done().
    bool stepUntil(const std::function<bool()>& done, int maxFrames);
    // Steps exactly enough frames to cover `seconds` (rounded to the nearest frame).
    void stepSeconds(float seconds);

    void touchBegan(int id, Vec2 designPoint);
    void touchMoved(int id, Vec2 designPoint);
    void touchEnded(int id, Vec2 designPoint);
    void touchCancelled(int id, Vec2 designPoint);
    // Began and ended at one point, between two frames.
    void tap(Vec2 designPoint, int id = 0);
    // Presses and releases the back key.
    void backKey();

    // A live resize to a frame of `frame` pixels, as the window host reports one (Director::setFrameSize).
    void resize(Size frame);

    void draw(Renderer& renderer);

    // Frames stepped by this runner; inside a callback of frame N it reads N.
    uint64_t frameCount() const { return frames_; }
    Scene* runningScene() const;

private:
    uint64_t frames_ = 0;
};

}  // namespace engine
