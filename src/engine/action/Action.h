#pragma once

#include "engine/base/FrameTiming.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time, stepped once per frame by the ActionManager.
//
// Timing rule: an action run before a frame's action pass is stepped by that frame's dt. A finite
// action of duration D finishes on the frame where the accumulated frame time reaches D (within
// TIME_EPSILON from base/FrameTiming.h, which absorbs float rounding): 0.5 s at 1/60 s ends on frame
// 30. Composite actions hand the time left over by a finished step to the next one, so sequences lose
// no frame, and instant actions run in the step that reaches them.
//
// An action instance runs on one target at a time; running it again restarts it.
class Action : public RefCounted {
public:
    static constexpr int INVALID_TAG = -1;

    // Remembers the target (not owned) and resets the action to its beginning.
    virtual void startWithTarget(Node* target);
    // Advances by one frame of `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // Ends the action where it stands and forgets the target.
    virtual void stop();

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done_; }

    // Advances by `dt` and returns the time the action did not need: 0 while it runs, the overshoot
    // once it finishes (slightly negative when the epsilon let it finish early). Composite actions use
    // the return value to carry time into the next part.
    virtual float advance(float dt);

protected:
    bool initWithDuration(float duration);
    // Applies the state at `progress` in 0..1 (1 exactly on the finishing step).
    virtual void update(float progress);

    float duration_ = 0;
    float elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
