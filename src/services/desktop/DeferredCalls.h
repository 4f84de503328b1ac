#pragma once

#include "engine/base/Ref.h"

#include <functional>

namespace com::kolta {

// Runs calls later on the main thread, from the Director's scheduler, as an outside service delivers its
// results: a posted call runs during a later frame (never inside post), after `delaySeconds` of stepped
// frame time, and not at all while the engine is paused. Calls still pending when this object is
// destroyed are dropped.
class DeferredCalls {
public:
    DeferredCalls();
    ~DeferredCalls();
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    void post(float delaySeconds, std::function<void()> call);

private:
    // The scheduler's key for this object's calls; a plain counted object, not a node.
    engine::Ref<engine::RefCounted> target_;
    unsigned long nextId_ = 0;
};

}  // namespace com::kolta
