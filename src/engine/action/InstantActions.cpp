/*
 * Turns a zero-duration action into a single call on its target: the inherited advance() finishes
 * on the first step and calls update(), which hands the node to execute(). The subclasses add only
 * that call and any value it needs.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void InstantAction::update(float) {
    if (target_)
        execute(*target_);
}

Ref<CallFunc> CallFunc::create(std::function<void()> fn) {
    return makeInitialized(new CallFunc, std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return initInstant();
}

void CallFunc::execute(Node&) {
    // An empty function is accepted and the action still finishes normally.
    if (fn_)
        fn_();
}

Ref<Show> Show::create() {
    return makeInitialized(new Show);
}
void Show::execute(Node& target) {
    target.setVisible(true);
}

Ref<Hide> Hide::create() {
    return makeInitialized(new Hide);
}
void Hide::execute(Node& target) {
    target.setVisible(false);
}

Ref<ToggleVisibility> ToggleVisibility::create() {
    return makeInitialized(new ToggleVisibility);
}
void ToggleVisibility::execute(Node& target) {
    // Reads the state when it runs, so repeating the action alternates between shown and hidden.
    target.setVisible(!target.isVisible());
}

Ref<FlipX> FlipX::create(bool flipped) {
    return makeInitialized(new FlipX, flipped);
}

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return initInstant();
}

void FlipX::execute(Node& target) {
    target.setFlippedX(flipped_);
}

Ref<FlipY> FlipY::create(bool flipped) {
    return makeInitialized(new FlipY, flipped);
}

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return initInstant();
}

void FlipY::execute(Node& target) {
    target.setFlippedY(flipped_);
}

Ref<RemoveSelf> RemoveSelf::create() {
    return makeInitialized(new RemoveSelf);
}
void RemoveSelf::execute(Node& target) {
    // The cleanup stops this action while execute() is still running, so nothing may use the
    // target after this call.
    target.removeFromParentAndCleanup(true);
}

}  // namespace engine
