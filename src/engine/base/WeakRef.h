#pragma once

#include "engine/base/Ref.h"

#include <memory>

namespace engine {

// A non-owning handle on a RefCounted object that knows when the object is gone: get() is null from
// the moment the last Ref lets go. Use it wherever an object keeps a pointer to one it does not own
// (a node elsewhere in the tree, a timeline run by another node), so a callback that runs after the
// other object was removed finds null instead of freed memory. Main thread only, like Ref.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    explicit WeakRef(T* p) : p_(p), alive_(p ? p->aliveFlag() : nullptr) {}
    template <typename U>
    WeakRef(const Ref<U>& r) : WeakRef(static_cast<T*>(r.get())) {}

    // The object, or null once it has been deleted (or when the handle is empty).
    T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
    // A new owner of the object; null once it is gone.
    Ref<T> lock() const { return Ref<T>(get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        p_ = nullptr;
        alive_.reset();
    }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
