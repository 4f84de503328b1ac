#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Retains an object for the length of a scope, so that a callback may drop the last owning Ref to
// its own target without the caller touching freed memory. Objects that no Ref owns yet (count 0) are
// left alone: retaining and releasing them would delete them.
class KeepAlive {
public:
    explicit KeepAlive(const RefCounted* object)
        : object_(object && object->referenceCount() > 0 ? object : nullptr) {
        if (object_)
            object_->retain();
    }
    ~KeepAlive() {
        if (object_)
            object_->release();
    }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    const RefCounted* object_;
};

}  // namespace engine
