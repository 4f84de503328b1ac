/*
 * Builds larger actions out of finite ones by driving their start, advance and stop calls.
 * Sequence and the two repeating classes pass the time returned by one run into the next, while
 * Spawn gives its unfinished parts the same dt. A part's step can end up stopping the whole
 * composite, which clears target_, so each loop tests target_ before it touches a part again.
 * Parts are stopped as they finish, and stop() on the composite deals with those still started.
 */
#include "engine/action/CompositeActions.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Runs before the durations are added up, because those loops dereference every entry.
bool allPresent(const std::vector<Ref<FiniteTimeAction>>& actions, const char* owner) {
    const bool ok = std::all_of(actions.begin(), actions.end(), [](const auto& a) { return bool(a); });
    if (!ok)
        logError(std::string(owner) + ": null action in the list");
    return ok;
}

}  // namespace

Ref<Sequence> Sequence::create(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeInitialized(new Sequence, std::move(actions));
}

bool Sequence::init(std::vector<Ref<FiniteTimeAction>> actions) {
    if (!allPresent(actions, "Sequence"))
        return false;
    actions_ = std::move(actions);
    float total = 0;
    for (auto& a : actions_)
        total += a->getDuration();
    // The total serves callers of getDuration(); advance() finishes when the parts run out, not
    // when elapsed_ reaches this value.
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the current part can be started and not yet stopped: earlier ones were stopped on
    // finishing, and later ones have not begun.
    if (currentStarted_ && current_ < actions_.size())
        actions_[current_]->stop();
    currentStarted_ = false;
    FiniteTimeAction::stop();
}

float Sequence::advance(float dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    float time = dt;
    // With parts of 0.5 s and 0.3 s, a step of 0.05 taken at 0.48 leaves 0.03 from the first part,
    // and the second starts and advances by that 0.03 in the same call. An empty list skips the
    // loop and hands back the whole dt.
    while (current_ < actions_.size()) {
        FiniteTimeAction& part = *actions_[current_];
        if (!currentStarted_) {
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        time = part.advance(time);
        // A part may have stopped this sequence (its target was cleaned up); stop quietly.
        if (!target_)
            return 0;
        if (!part.isDone())
            return 0;
        part.stop();
        currentStarted_ = false;
        ++current_;
    }
    done_ = true;
    return time;
}

Ref<Spawn> Spawn::create(std::vector<Ref<FiniteTimeAction>> actions) {
    return makeInitialized(new Spawn, std::move(actions));
}

bool Spawn::init(std::vector<Ref<FiniteTimeAction>> actions) {
    if (!allPresent(actions, "Spawn"))
        return false;
    actions_ = std::move(actions);
    float longest = 0;
    for (auto& a : actions_)
        longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (auto& a : actions_) {
        // Parts that finished earlier were stopped then and have no target, so they are not
        // stopped twice.
        if (a->getTarget())
            a->stop();
    }
    FiniteTimeAction::stop();
}

float Spawn::advance(float dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    bool allDone = true;
    for (auto& a : actions_) {
        if (!a->isDone()) {
            // The part's leftover is dropped, since the others run in parallel; the overshoot
            // comes from this action's own clock below. Parts of 0.2 s and 0.5 s at an elapsed
            // time of 0.52 return 0.02.
            a->advance(dt);
            if (!target_)
                return 0;
            if (a->isDone())
                a->stop();
        }
        // stop() leaves a part's done flag set, so finished parts still count here and are skipped
        // on later frames.
        allDone = allDone && a->isDone();
    }
    done_ = allDone;
    return done_ ? elapsed_ - duration_ : 0;
}

Ref<Repeat> Repeat::create(Ref<FiniteTimeAction> action, unsigned times) {
    return makeInitialized(new Repeat, std::move(action), times);
}

bool Repeat::init(Ref<FiniteTimeAction> action, unsigned times) {
    if (!action) {
        logError("Repeat: null action");
        return false;
    }
    inner_ = std::move(action);
    times_ = times;
    return initWithDuration(inner_->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    // The inner action still has a target when interrupted in mid-run, and also when times_ is 0,
    // because it is started but never advanced.
    if (inner_->getTarget())
        inner_->stop();
    FiniteTimeAction::stop();
}

float Repeat::advance(float dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    float time = dt;
    // An inner action of 0.2 s given a step of 0.45 leaves 0.25, then 0.05, and is partway through
    // its third run when the call returns. An instant inner action does all its runs in one step.
    while (completed_ < times_) {
        time = inner_->advance(time);
        if (!target_)
            return 0;
        if (!inner_->isDone())
            return 0;
        inner_->stop();
        // No restart after the last run, so the inner action stays stopped and without a target.
        if (++completed_ < times_)
            inner_->startWithTarget(target_);
    }
    done_ = true;
    return time;
}

Ref<RepeatForever> RepeatForever::create(Ref<FiniteTimeAction> action) {
    return makeInitialized(new RepeatForever, std::move(action));
}

bool RepeatForever::init(Ref<FiniteTimeAction> action) {
    if (!action) {
        logError("RepeatForever: null action");
        return false;
    }
    inner_ = std::move(action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget())
        inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    float time = dt;
    for (;;) {
        time = inner_->advance(time);
        // Tested before the restart, which would otherwise start the inner action on a null
        // target.
        if (!target_ || !inner_->isDone())
            return;
        inner_->stop();
        // Restarting comes before the duration check, so an instant inner action is ready to run
        // again on the next frame.
        inner_->startWithTarget(target_);
        // Without a duration the loop would never consume the frame.
        if (inner_->getDuration() <= TIME_EPSILON)
            return;
    }
}

}  // namespace engine
