/*
 * Keeps the clock for finite actions: each advance() adds frame time, turns the total into
 * progress for update(), and returns the time left over.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

bool FiniteTimeAction::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

float FiniteTimeAction::advance(float dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    done_ = elapsed_ + TIME_EPSILON >= duration_;
    // A zero duration is already done for a dt of 0, so the division never sees it.
    update(done_ ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
    return done_ ? elapsed_ - duration_ : 0.0f;
}

void FiniteTimeAction::update(float) {}

}  // namespace engine
