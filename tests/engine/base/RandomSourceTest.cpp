#include "engine/base/RandomSource.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// The numbers a seed gives are part of every recorded run, so they are pinned here: the same with
// every compiler and standard library and in the browser. The values come from a separate
// implementation of the Mersenne twister's definition; the first is its first output for the
// default seed.
TEST(RandomSourceTest, TheDefaultSeedGivesThePinnedNumbers) {
    RandomSource random;
    EXPECT_EQ(random.next(), 3499211612u);
    EXPECT_EQ(random.below(10), 1);
    EXPECT_EQ(random.below(1136), 1028);
    EXPECT_DOUBLE_EQ(random.unit(), 0.83500858978368342);
    EXPECT_FLOAT_EQ(random.between(60.0f, 70.0f), 61.269867f);
}

TEST(RandomSourceTest, SeedingRestartsTheSequenceAndACopyDrawsWhatTheOriginalDrawsNext) {
    RandomSource random(1234);
    random.next();
    RandomSource copy = random;
    std::vector<uint32_t> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(random.next());
    for (uint32_t value : drawn)
        EXPECT_EQ(copy.next(), value);

    random.seed(1234);
    RandomSource fresh(1234);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(random.next(), fresh.next());
}

TEST(RandomSourceTest, BelowStaysInItsRangeAndANonPositiveBoundTakesNoDraw) {
    struct Case {
        long bound;
        long low;
        long high;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {320, 0, 319}, {1L << 30, 0, (1L << 30) - 1}};
    RandomSource random(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 200; ++i) {
            const long value = random.below(c.bound);
            EXPECT_GE(value, c.low) << c.bound;
            EXPECT_LE(value, c.high) << c.bound;
        }
    }
    RandomSource untouched(7);
    RandomSource drawnFrom(7);
    EXPECT_EQ(drawnFrom.below(0), 0);
    EXPECT_EQ(drawnFrom.below(-5), 0);
    EXPECT_EQ(drawnFrom.next(), untouched.next());
}

TEST(RandomSourceTest, BelowCoversEveryValueEvenly) {
    RandomSource random(99);
    int counts[5] = {};
    for (int i = 0; i < 50000; ++i)
        counts[random.below(5)] += 1;
    for (int count : counts) {
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomSourceTest, BetweenStaysInItsRangeAndAnEmptyRangeGivesItsLowEnd) {
    RandomSource random(3);
    for (int i = 0; i < 1000; ++i) {
        const double unit = random.unit();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
        const double value = random.between(-20.1, 20.2);
        EXPECT_GE(value, -20.1);
        EXPECT_LT(value, 20.2);
    }
    EXPECT_EQ(random.between(4.0, 4.0), 4.0);
    EXPECT_EQ(random.between(5.0f, 1.0f), 5.0f);
}

}  // namespace
}  // namespace engine
