/*
 * Keeps callbacks in two lists, per-frame updates and keyed timers, and runs both on each
 * update(). Cancelling, replacing and finishing a timer just set its flag; dropCancelled() erases
 * such entries at the end of the pass, which lets callbacks change the schedule while it is being
 * walked. Pausing is kept apart from the timers, as a set of target pointers.
 */
#include "engine/schedule/Scheduler.h"

#include "engine/base/FrameTiming.h"
#include "engine/schedule/KeepAlive.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    Callback fn;
    RefCounted* target = nullptr;
    std::string key;
    bool perFrameUpdate = false;
    float interval = 0;
    // Elapsed time at which the next call is due: first the delay, if any, then the interval.
    float nextDue = 0;
    // Calls still to come after the next one.
    unsigned repeatsLeft = 0;
    float elapsed = 0;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback fn, RefCounted* target, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    cancel(key, target, false);
    auto timer = std::make_shared<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    // Without a delay the first call waits one full interval: interval 0.5 with delay 0 first
    // fires at 0.5 s, not at once.
    timer->nextDue = delay > 0 ? delay : timer->interval;
    timer->repeatsLeft = repeat;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, RefCounted* target) {
    cancel(key, target, false);
}

bool Scheduler::isScheduled(const std::string& key, const RefCounted* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const TimerPtr& t) {
        return !t->cancelled && t->target == target && t->key == key;
    });
}

void Scheduler::scheduleUpdate(Callback fn, RefCounted* target) {
    cancel({}, target, true);
    auto timer = std::make_shared<Timer>();
    timer->fn = std::move(fn);
    timer->target = target;
    timer->perFrameUpdate = true;
    updates_.push_back(std::move(timer));
}

void Scheduler::unscheduleUpdate(RefCounted* target) {
    cancel({}, target, true);
}

bool Scheduler::isUpdateScheduled(const RefCounted* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const TimerPtr& t) { return !t->cancelled && t->target == target; });
}

void Scheduler::unscheduleAllForTarget(RefCounted* target) {
    for (auto* list : {&updates_, &timers_}) {
        for (auto& t : *list) {
            if (t->target == target && !t->cancelled) {
                t->cancelled = true;
                hasCancelled_ = true;
            }
        }
    }
    // The set holds bare addresses; a stale entry would leave a later object at the same address
    // paused.
    paused_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &timers_}) {
        for (auto& t : *list)
            t->cancelled = true;
    }
    hasCancelled_ = true;
    paused_.clear();
}

void Scheduler::pauseTarget(const RefCounted* target) {
    paused_.insert(target);
}
void Scheduler::resumeTarget(const RefCounted* target) {
    paused_.erase(target);
}
bool Scheduler::isTargetPaused(const RefCounted* target) const {
    return paused_.count(target) != 0;
}

void Scheduler::update(float dt) {
    // Snapshots: timers added by callbacks wait for the next frame; cancelled ones are skipped by flag
    // and erased only after the pass, so no callback object is destroyed while it runs.
    for (const std::vector<TimerPtr>* list : {&updates_, &timers_}) {
        // Shared ownership keeps each timer alive through the pass, and callbacks can grow the
        // real list without disturbing this loop.
        const std::vector<TimerPtr> snapshot = *list;
        for (const TimerPtr& timer : snapshot) {
            if (!timer->cancelled && !isTargetPaused(timer->target))
                fire(*timer, dt);
        }
    }
    dropCancelled();
}

void Scheduler::fire(Timer& timer, float dt) {
    KeepAlive keep(timer.target);
    if (timer.perFrameUpdate) {
        timer.fn(dt);
        return;
    }
    timer.elapsed += dt;
    // An interval of 0.03 stepped by 0.1 fires three times, elapsed going 0.1, 0.07, 0.04, 0.01.
    // The flag is tested on each round because the callback may cancel its own timer.
    while (!timer.cancelled && timer.elapsed + TIME_EPSILON >= timer.nextDue) {
        const bool everyFrame = timer.nextDue <= 0;
        // The first call after a delay thus receives that delay.
        const float argument = everyFrame ? dt : timer.nextDue;
        timer.elapsed = everyFrame ? 0 : timer.elapsed - timer.nextDue;
        timer.nextDue = timer.interval;
        // A repeat of 2 counts 2, 1, 0, which makes three calls.
        if (timer.repeatsLeft == 0) {
            // Marked before the call so that the callback sees it unscheduled and may reuse the key.
            timer.cancelled = true;
            hasCancelled_ = true;
        } else if (timer.repeatsLeft != REPEAT_FOREVER) {
            --timer.repeatsLeft;
        }
        timer.fn(argument);
        // Without an interval there is nothing to catch up: the next call belongs to the next frame.
        if (timer.interval <= 0)
            break;
    }
}

// Flags matches without erasing them, since one of them may be running right now. The key is
// ignored for per-frame updates, which are told apart by target alone.
void Scheduler::cancel(const std::string& key, const RefCounted* target, bool perFrameUpdate) {
    auto& list = perFrameUpdate ? updates_ : timers_;
    for (auto& t : list) {
        if (!t->cancelled && t->target == target && (perFrameUpdate || t->key == key)) {
            t->cancelled = true;
            hasCancelled_ = true;
        }
    }
}

void Scheduler::dropCancelled() {
    if (!hasCancelled_)
        return;
    // Cleared first, so that a cancellation made while captured objects are destroyed by the erase
    // sets it again for the next update.
    hasCancelled_ = false;
    for (auto* list : {&updates_, &timers_}) {
        std::erase_if(*list, [](const TimerPtr& t) { return t->cancelled; });
    }
}

}  // namespace engine
