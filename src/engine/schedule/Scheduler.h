#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Timed callbacks keyed by (target, key), plus per-frame updates. Owned by the Director.
//
// Timing rule: a timer accumulates the frame time it is given. It first fires once the accumulated
// time reaches its delay, then each time it has accumulated another `interval`; the remainder carries
// over, so an interval of 0.03 s stepped at 1/60 s fires on frames 2, 4, 6, 8, 9, 11, ... and the
// count over any stretch of time stays right. An interval of 0 fires once every frame. When one frame
// covers several intervals, the timer fires once per interval (up to its repeat count). The callback
// receives the interval (or the frame time for per-frame timers).
//
// Targets are not owned: the scheduler only remembers the pointer and retains the target for the
// duration of each callback, so a callback may remove or release its own target. Owners must
// unschedule everything for a target before it dies (Node does so in cleanup() and its destructor).
//
// Callbacks may schedule and unschedule freely: a timer added during update() starts counting on the
// next update, a timer cancelled during update() is not called again, even later in the same pass.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `fn` after `delay`, then every `interval` seconds, `repeat` more times (REPEAT_FOREVER for
    // no end; 0 for a single call). Replaces any timer of the same target and key.
    void schedule(Callback fn, RefCounted* target, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key, RefCounted* target);
    bool isScheduled(const std::string& key, const RefCounted* target) const;

    // Per-frame update of a target, called before its keyed timers; one per target (replaces).
    void scheduleUpdate(Callback fn, RefCounted* target);
    void unscheduleUpdate(RefCounted* target);
    bool isUpdateScheduled(const RefCounted* target) const;

    // Removes the target's timers and update.
    void unscheduleAllForTarget(RefCounted* target);
    void unscheduleAll();

    // A paused target keeps its timers but they neither count nor fire; new timers of a paused target
    // start paused.
    void pauseTarget(const RefCounted* target);
    void resumeTarget(const RefCounted* target);
    bool isTargetPaused(const RefCounted* target) const;

    // Runs one frame: every per-frame update (in scheduling order), then every timer (in scheduling order).
    void update(float dt);

private:
    struct Timer;
    using TimerPtr = std::shared_ptr<Timer>;

    void add(TimerPtr timer);
    void cancel(const std::string& key, const RefCounted* target, bool perFrameUpdate);
    void fire(Timer& timer, float dt);
    void dropCancelled();

    std::vector<TimerPtr> updates_;
    std::vector<TimerPtr> timers_;
    std::unordered_set<const RefCounted*> paused_;
    bool hasCancelled_ = false;
};

}  // namespace engine
