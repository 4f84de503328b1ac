#include "engine/base/Ref.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

struct Base : engine::RefCounted {};
struct Derived : Base {};
struct Sibling : Base {};

// Ownership is taken only where it is written, and a Ref converts only up the class tree: a Ref<Base>
// holding a Sibling once became a Ref<Derived> without a word.
static_assert(std::is_convertible_v<engine::Ref<Derived>, engine::Ref<Base>>);
static_assert(std::is_convertible_v<engine::Ref<Derived>&&, engine::Ref<Base>>);
static_assert(!std::is_convertible_v<engine::Ref<Base>, engine::Ref<Derived>>);
static_assert(!std::is_constructible_v<engine::Ref<Derived>, engine::Ref<Base>>);
static_assert(!std::is_constructible_v<engine::Ref<Sibling>, engine::Ref<Derived>>);
static_assert(!std::is_convertible_v<Base*, engine::Ref<Base>>);
static_assert(std::is_constructible_v<engine::Ref<Base>, Base*>);

TEST(RefTest, AnUpcastCopySharesAndAnUpcastMoveHandsOverTheOneReference) {
    engine::Ref<Derived> derived = engine::makeRef<Derived>();
    engine::Ref<Base> shared = derived;
    EXPECT_EQ(shared.get(), derived.get());
    EXPECT_EQ(derived->referenceCount(), 2);

    shared.reset();
    engine::Ref<Base> moved = std::move(derived);
    EXPECT_EQ(derived, nullptr);
    EXPECT_EQ(moved->referenceCount(), 1);
}

}  // namespace
