/*
 * Pins down the arithmetic of Fraction and the identity rules of the ranked constants built on it.
 * Fractions keep their parts as given and compare by value, while references to constants compare
 * by which constant they name. The lookup tables need both: value to match a frame, identity to
 * keep equal ratios as separate keys.
 */
#include "app/DesignConstants.h"
#include "app/Fraction.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace com::kolta {
namespace {

TEST(FractionTest, KeepsItsPartsUnreduced) {
    const Fraction f(16, 10);
    EXPECT_EQ(f.numerator, 16);
    EXPECT_EQ(f.denominator, 10);
    const Fraction negative(-4, -3);
    EXPECT_EQ(negative.numerator, -4);
    EXPECT_EQ(negative.denominator, -3);
}

TEST(FractionTest, EqualityIsByCrossProducts) {
    struct Case {
        Fraction a;
        Fraction b;
        bool equal;
    };
    // 1279/800 differs from 16/10 because 12790 is not 12800. In the last row the products are
    // 2147488280 and 2147488281: they exceed a signed 32-bit integer and differ by one, so the
    // comparison has to be both wide and exact.
    const Case cases[] = {
        {{16, 10}, {8, 5}, true},    {{5, 3}, {15, 9}, true},
        {{800, 480}, {15, 9}, true}, {{1279, 800}, {16, 10}, false},
        {{16, 9}, {9, 16}, false},   {{-4, -3}, {4, 3}, true},
        {{4, 3}, {-4, 3}, false},    {{46340, 46341}, {46341, 46342}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal)
            << c.a.numerator << "/" << c.a.denominator << " vs " << c.b.numerator << "/" << c.b.denominator;
        // The same pair swapped, as equality must not depend on the side.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(FractionTest, InverseIsANewReciprocal) {
    const Fraction f(16, 9);
    const Fraction inverse = f.inverse();
    EXPECT_EQ(inverse.numerator, 9);
    EXPECT_EQ(inverse.denominator, 16);
    EXPECT_EQ(f.numerator, 16);
    EXPECT_TRUE(Fraction(1920, 1080).inverse() == Fraction(9, 16));
}

// Table keys can only name the constants: no other ranked constant can be made, copied or referred to.
static_assert(!std::is_constructible_v<RankedConstant<Fraction>, int, Fraction>);
static_assert(!std::is_copy_constructible_v<RankedConstant<Fraction>>);
// A bare value cannot become a key, even if it equals a constant, because it has no rank.
static_assert(!std::is_constructible_v<ConstantRef<Fraction>, Fraction>);
static_assert(!std::is_constructible_v<ConstantRef<engine::Size>, engine::Size>);
static_assert(!std::is_default_constructible_v<ConstantRef<Fraction>>);

TEST(DesignConstantsTest, RanksFollowTheTablesAndRatiosStayUnreduced) {
    EXPECT_EQ(RESOLUTION_SIZE_WP8_WVGA.rank(), 1);
    EXPECT_EQ(RESOLUTION_SIZE_IPHONE_5.rank(), 12);
    EXPECT_EQ(RESOLUTION_SIZE_IPHONE_6PLUS.rank(), 14);
    EXPECT_EQ(RESOLUTION_SIZE_IPHONE_5.value(), engine::Size(640, 1136));
    EXPECT_EQ(ASPECT_RATIO_5_3.rank(), 1);
    EXPECT_EQ(ASPECT_RATIO_4_3.rank(), 7);
    EXPECT_EQ(ASPECT_RATIO_16_10.value().numerator, 16);
    EXPECT_EQ(ASPECT_RATIO_16_10.value().denominator, 10);
    // Equal in value, yet two keys.
    EXPECT_TRUE(ASPECT_RATIO_5_3.value() == ASPECT_RATIO_15_9.value());
    EXPECT_FALSE(ConstantRef<Fraction>(ASPECT_RATIO_5_3) == ConstantRef<Fraction>(ASPECT_RATIO_15_9));
    // Rank is the array index plus one, so inserting a constant shifts the ranks behind it.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(DesignConstants::SIZES[i].rank(), i + 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(DesignConstants::RATIOS[i].rank(), i + 1);
}

}  // namespace
}  // namespace com::kolta
