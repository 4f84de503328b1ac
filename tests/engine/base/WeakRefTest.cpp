/*
 * Checks when a weak handle turns null as strong references to its object go away. Tracked reports
 * its own destruction through a caller's counter and records what a weak handle reads at that
 * moment. The tests drop the strong references one by one and compare the counter with the
 * handles.
 */
#include "engine/base/WeakRef.h"

#include <gtest/gtest.h>

namespace {

// Counts its own destruction, and checks that a weak handle already reads null while it is destroyed.
struct Tracked : engine::RefCounted {
    explicit Tracked(int* destroyed, const engine::WeakRef<Tracked>* watcher = nullptr)
        : destroyed(destroyed), watcher(watcher) {}
    ~Tracked() override {
        ++*destroyed;
        if (watcher)
            seenDuringDestruction = watcher->get();
    }
    int* destroyed;
    // Points at the caller's handle instead of copying it, so that handle must outlive the object.
    const engine::WeakRef<Tracked>* watcher;
    // Static, so the value can still be read once the object is gone.
    static inline Tracked* seenDuringDestruction = nullptr;
};

TEST(WeakRefTest, ReadsTheObjectWhileItLivesAndNullFromTheLastRelease) {
    int destroyed = 0;
    auto owner = engine::makeRef<Tracked>(&destroyed);
    engine::WeakRef<Tracked> weak(owner);
    engine::WeakRef<Tracked> copy = weak;
    EXPECT_EQ(weak.get(), owner.get());
    EXPECT_EQ(owner->referenceCount(), 1) << "a weak handle keeps nothing alive";

    owner.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weak.lock());
}

TEST(WeakRefTest, IsAlreadyNullWhileTheObjectIsBeingDestroyed) {
    int destroyed = 0;
    engine::WeakRef<Tracked> weak;
    {
        auto owner = engine::makeRef<Tracked>(&destroyed, &weak);
        weak = engine::WeakRef<Tracked>(owner);
        // Preset to a non-null value, so a null afterwards proves that the destructor wrote it.
        Tracked::seenDuringDestruction = owner.get();
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Tracked::seenDuringDestruction, nullptr);
}

TEST(WeakRefTest, LockKeepsTheObjectAliveAndEmptyHandlesAreNull) {
    int destroyed = 0;
    auto owner = engine::makeRef<Tracked>(&destroyed);
    engine::WeakRef<Tracked> weak(owner);
    // The lock is a second strong reference, so resetting the owner destroys nothing yet.
    engine::Ref<Tracked> locked = weak.lock();
    owner.reset();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(weak.get(), locked.get());
    locked.reset();
    EXPECT_EQ(weak.get(), nullptr);

    EXPECT_EQ(engine::WeakRef<Tracked>().get(), nullptr);
    EXPECT_EQ(engine::WeakRef<Tracked>(nullptr).get(), nullptr);
    weak.reset();
    EXPECT_EQ(weak.get(), nullptr);
}

}  // namespace
