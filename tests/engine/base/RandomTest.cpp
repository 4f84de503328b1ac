/*
 * Checks that seeding the shared engine restarts its sequence, that the default seed matches a
 * default-constructed std::mt19937, and that randomEngine() hands out one object.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, SeedingRepeatsTheSequenceAndDefaultSeedMatchesAFreshEngine) {
    seedRandomEngine(std::mt19937::default_seed);
    std::mt19937 reference;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(randomEngine()(), reference());

    seedRandomEngine(1234);
    const auto first = randomEngine()();
    seedRandomEngine(1234);
    EXPECT_EQ(randomEngine()(), first);
    EXPECT_EQ(&randomEngine(), &randomEngine());
}

}  // namespace
}  // namespace engine
