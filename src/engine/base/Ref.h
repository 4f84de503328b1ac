#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

// Intrusive reference count. Objects start at zero references; the first Ref<T> that takes
// one keeps it alive, and the last one to let go deletes it. Never delete a RefCounted directly
// while a Ref to it exists. WeakRef (WeakRef.h) observes an object without keeping it alive.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() { expireWeakRefs(); }

    void retain() const { ++refs_; }
    void release() const {
        if (--refs_ == 0) {
            // Weak references see the object gone before any destructor runs.
            expireWeakRefs();
            delete this;
        }
    }
    int referenceCount() const { return refs_; }

    // The flag weak references share: true while the object lives. Made on the first request.
    const std::shared_ptr<bool>& aliveFlag() const {
        if (!alive_)
            alive_ = std::make_shared<bool>(true);
        return alive_;
    }

private:
    void expireWeakRefs() const {
        if (alive_)
            *alive_ = false;
    }

    mutable int refs_ = 0;
    mutable std::shared_ptr<bool> alive_;
};

// Owning handle on a RefCounted object. Copying shares ownership; a null Ref owns nothing. A raw
// pointer becomes an owner only through an explicit Ref<T>(p), so every place that takes ownership of a
// pointer says so.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* p) : p_(p) {
        if (p_)
            p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Converts only up the class tree (Ref<Sprite> to Ref<Node>); a downcast is written out by the caller.
    template <std::derived_from<T> U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    template <std::derived_from<T> U>
    Ref(Ref<U>&& o) noexcept : p_(o.detach()) {}
    ~Ref() {
        if (p_)
            p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }

    // Gives up ownership without releasing; the caller takes over the reference.
    T* detach() { return std::exchange(p_, nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Allocates a T and hands it to a Ref; runs nothing else. Types with an init() step use
// makeInitialized so that a failed initialiser yields null and frees the object.
template <typename T, typename... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

template <typename T, typename... InitArgs>
Ref<T> makeInitialized(T* raw, InitArgs&&... initArgs) {
    Ref<T> r(raw);
    if (!r->init(std::forward<InitArgs>(initArgs)...))
        return nullptr;
    return r;
}

}  // namespace engine
