/*
 * Checks the strokes synthesized for the symbols and the random choice of styles and habits. Every
 * generator has a fixed seed, so a failing run can be repeated point for point. The
 * StrokeSynthesizer tests mostly go through draw(), which names a symbol, while the DrawingHabits
 * tests hand over a variant and a set of habits. Where two strokes are compared, each gets its own
 * generator with the same seed, because drawing advances the generator's state.
 */
#include "gesture/DrawingHabits.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSynthesizer.h"
#include "gesture/SymbolShapes.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using com::kolta::StrokeDirection;
using com::kolta::StrokeStyle;
using DollarRecognizer::Path2D;

// Starts a fresh generator on each call, so equal name, style and seed give equal points whatever
// was drawn before.
Path2D draw(const std::string& name, const StrokeStyle& style, unsigned seed) {
    std::mt19937 rng(seed);
    return com::kolta::synthesizeStroke(name, style, rng);
}

TEST(StrokeSynthesizer, SymbolsAreTheGameSymbolsInOrder) {
    std::vector<std::string> names;
    for (const auto& shape : com::kolta::symbolShapes()) {
        names.push_back(shape.name);
    }
    // Comparing whole vectors covers order and count: a symbol added to only one of the lists, or
    // moved in it, fails here.
    EXPECT_EQ(names, com::kolta::GESTURE_TEMPLATES);
    EXPECT_EQ(com::kolta::findSymbolShape("Star"), nullptr);
    EXPECT_TRUE(draw("Star", StrokeStyle{}, 1).empty());
}

TEST(StrokeSynthesizer, StrokesFillTheirBoxAroundTheCentreAsUnevenTouchSamples) {
    for (const std::string& name : com::kolta::GESTURE_TEMPLATES) {
        for (const double size : {80.0, 320.0}) {
            SCOPED_TRACE(name + " " + std::to_string(size));
            const StrokeStyle style{size, {600.0, 300.0}, 0.0, StrokeDirection::Natural};
            const Path2D stroke = draw(name, style, 11);
            // This has to be an ASSERT: on an empty stroke the searches below would return end
            // iterators, which must not be dereferenced.
            ASSERT_GE(stroke.size(), 6u);
            EXPECT_EQ(stroke, draw(name, style, 11));

            const auto [minX, maxX] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.x < b.x; });
            const auto [minY, maxY] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.y < b.y; });
            const double longer = std::max(maxX->x - minX->x, maxY->y - minY->y);
            // Only the longer side has to match the size, so a flat or narrow symbol passes too.
            // The tolerance grows with the size: 8 for a stroke of 80, 32 for one of 320.
            EXPECT_NEAR(longer, size, 0.1 * size);
            EXPECT_NEAR((minX->x + maxX->x) / 2, 600.0, 0.1 * size);
            EXPECT_NEAR((minY->y + maxY->y) / 2, 300.0, 0.1 * size);

            std::vector<double> steps;
            // Six points or more leave at least five steps, so front() and back() below exist.
            for (std::size_t k = 1; k < stroke.size(); ++k) {
                steps.push_back(std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y));
            }
            std::sort(steps.begin(), steps.end());
            // After sorting, the ends are the shortest and the longest step. Steps from 2 to 5
            // pass, as 5 > 4; steps from 3 to 5 fail, as 5 is not above 6.
            EXPECT_GT(steps.back(), 2.0 * steps.front()) << "finger speed never varies";
        }
    }
}

TEST(StrokeSynthesizer, ReversedStrokeIsTheNaturalOneBackwards) {
    StrokeStyle style{200.0, {500.0, 300.0}, 8.0, StrokeDirection::Natural};
    const Path2D natural = draw("PigTail", style, 5);
    style.direction = StrokeDirection::Reversed;
    const Path2D reversed = draw("PigTail", style, 5);
    // Exact equality of the coordinates means the direction may only turn the order of the points
    // round. If it changed a random draw or the rounding, the two strokes would differ.
    EXPECT_EQ(reversed, Path2D(natural.rbegin(), natural.rend()));
    // PigTail runs left to right as drawn.
    EXPECT_LT(natural.front().x, natural.back().x);
}

// The same seed draws the same stroke with every compiler: the player bot's strokes and the stored
// templates depend on it. These points were drawn by the g++ build; a clang build once drew the waypoint
// nudges in the other order and gave another stroke.
TEST(StrokeSynthesizer, ASeededStrokeHasTheSamePointsOnEveryCompiler) {
    const StrokeStyle style{200.0, {600.0, 300.0}, 0.0, StrokeDirection::Natural};
    const Path2D stroke = draw("W", style, 7);
    // Stops the test on another count, which keeps the pinned indices in range: 76 is the last of
    // 77 points and 38 the middle one.
    ASSERT_EQ(stroke.size(), 77u);
    const struct {
        std::size_t index;
        double x, y;
    } pinned[] = {{0, 504.553291971, 399.278340824},
                  {38, 602.126694254, 342.792558149},
                  {76, 696.372422628, 396.781589577}};
    for (const auto& point : pinned) {
        SCOPED_TRACE(point.index);
        // The pinned values carry nine decimals, so their own rounding is far below this
        // tolerance.
        EXPECT_NEAR(stroke[point.index].x, point.x, 1e-6);
        EXPECT_NEAR(stroke[point.index].y, point.y, 1e-6);
    }
}

TEST(StrokeSynthesizer, RandomStylesStayInTheirRanges) {
    std::mt19937 rng(3);
    bool sawReversed = false, sawNatural = false;
    // One generator runs through all 200 rounds, so the styles differ from round to round, yet the
    // fixed seed repeats the same series in every run.
    for (int i = 0; i < 200; ++i) {
        const StrokeStyle style = com::kolta::randomStrokeStyle(rng, {1, 2});
        EXPECT_GE(style.size, com::kolta::STROKE_SIZE_MIN);
        EXPECT_LE(style.size, com::kolta::STROKE_SIZE_MAX);
        EXPECT_LE(std::fabs(style.slantDegrees), com::kolta::STROKE_SLANT_MAX_DEGREES);
        // The flags only ever turn true, so one stroke of each direction among the 200 is enough.
        sawReversed |= style.direction == StrokeDirection::Reversed;
        sawNatural |= style.direction == StrokeDirection::Natural;
    }
    EXPECT_TRUE(sawReversed && sawNatural);
}

TEST(DrawingHabits, EachSymbolStartsWithItsDefinitionWhichWithoutHabitsDrawsThePlainStroke) {
    const StrokeStyle style{150.0, {600.0, 300.0}, 4.0, StrokeDirection::Reversed};
    for (const auto& shape : com::kolta::symbolShapes()) {
        SCOPED_TRACE(shape.name);
        const auto variants = com::kolta::variantsOf(shape.name);
        // Guards the front() calls below, which are undefined on an empty vector.
        ASSERT_FALSE(variants.empty());
        EXPECT_EQ(variants.front()->path, shape.path);
        std::mt19937 rng(9);
        // Default habits must leave the points exactly as draw() gives them. A habit that is
        // switched off may therefore not take a random number that shifts the later ones. The
        // slant and the reversed direction in the style are covered along with it.
        EXPECT_EQ(com::kolta::synthesizeStroke(*variants.front(), style, com::kolta::StrokeHabits{}, rng),
                  draw(shape.name, style, 9));
    }
    EXPECT_TRUE(com::kolta::variantsOf("Star").empty());
    std::mt19937 rng(1);
    EXPECT_EQ(com::kolta::randomVariant("Star", rng), nullptr);
}

TEST(DrawingHabits, EveryVariantWithEveryHabitFillsItsBoxAroundTheCentre) {
    // Each row is a complete set of habits in declaration order. A habit left out is 0.0, but the
    // last value is a scale and has 1.0 as its neutral value.
    const struct {
        const char* what;
        com::kolta::StrokeHabits habits;
    } cases[] = {
        {"none", {}},
        {"hook and flick", {0.1, 0.12, 0.0, 0.0, 0.0, 1.0}},
        {"round corners", {0.0, 0.0, 0.5, 0.0, 0.0, 1.0}},
        {"slant, lopsided, wide", {0.0, 0.0, 0.0, 0.35, 0.08, 1.4}},
    };
    const StrokeStyle style{200.0, {600.0, 300.0}, 0.0, StrokeDirection::Natural};
    for (const auto& variant : com::kolta::symbolVariants()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(variant.symbol + ", " + variant.habit + ", " + c.what);
            // Two generators with one seed, as the second stroke must start from the same state as
            // the first.
            std::mt19937 rng(17), again(17);
            const Path2D stroke = com::kolta::synthesizeStroke(variant, style, c.habits, rng);
            ASSERT_GE(stroke.size(), 6u);
            EXPECT_EQ(stroke, com::kolta::synthesizeStroke(variant, style, c.habits, again));
            const auto [minX, maxX] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.x < b.x; });
            const auto [minY, maxY] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.y < b.y; });
            // The limit is a tenth of the size, as for plain strokes, so the habits have to be
            // part of the shape before it is fitted to its box. Widening a fitted stroke 200 wide
            // by 1.4 would give 280 and fail.
            EXPECT_NEAR(std::max(maxX->x - minX->x, maxY->y - minY->y), 200.0, 20.0);
            EXPECT_NEAR((minX->x + maxX->x) / 2, 600.0, 20.0);
            EXPECT_NEAR((minY->y + maxY->y) / 2, 300.0, 20.0);
        }
    }
}

TEST(DrawingHabits, AHookAndAFlickAddTicksAtTheEnds) {
    const StrokeStyle style{200.0, {600.0, 300.0}, 0.0, StrokeDirection::Natural};
    // The vector holds pointers, so the reference is to the variant itself and not to an element
    // of the temporary vector.
    const auto& backslash = *com::kolta::variantsOf("Backslash").front();
    std::mt19937 plainRng(3), tickRng(3);
    const Path2D plain = com::kolta::synthesizeStroke(backslash, style, {}, plainRng);
    const Path2D ticked =
        com::kolta::synthesizeStroke(backslash, style, {0.1, 0.1, 0.0, 0.0, 0.0, 1.0}, tickRng);
    // The stroke's ends leave the line its middle runs along: by jitter only without ticks.
    const auto offLine = [](const Path2D& stroke, const DollarRecognizer::Point2D& p) {
        // The line runs through the points at one and three quarters of the stroke, away from any
        // ticks at the ends: indices 20 and 60 of 80 points. The cross product over the line's
        // length is the distance to it. For a = (0,0), b = (10,0) and p = (5,3) that is 30 / 10 =
        // 3.
        const auto& a = stroke[stroke.size() / 4];
        const auto& b = stroke[3 * stroke.size() / 4];
        return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
               std::hypot(b.x - a.x, b.y - a.y);
    };
    EXPECT_LT(offLine(plain, plain.front()), 4.0);
    EXPECT_LT(offLine(plain, plain.back()), 4.0);
    EXPECT_GT(offLine(ticked, ticked.front()), 6.0);
    EXPECT_GT(offLine(ticked, ticked.back()), 6.0);
}

TEST(DrawingHabits, RandomHabitsFollowTheirMix) {
    com::kolta::HabitMix never;
    never.hookChance = never.flickChance = never.roundChance = never.shearChance = 0.0;
    com::kolta::HabitMix always;
    always.hookChance = always.flickChance = always.roundChance = always.shearChance = 1.0;
    std::mt19937 rng(5);
    for (int i = 0; i < 100; ++i) {
        const auto none = com::kolta::randomHabits(never, rng);
        // The width scale is not in the sum, because its neutral value is not zero; its range is
        // checked below.
        EXPECT_EQ(none.landingHook + none.liftFlick + none.cornerCut + none.italicShear, 0.0);
        const auto all = com::kolta::randomHabits(always, rng);
        EXPECT_GT(all.landingHook, 0.0);
        EXPECT_LE(all.landingHook, always.hookMax);
        EXPECT_GE(all.cornerCut, always.roundMin);
        EXPECT_LE(all.italicShear, always.shearMax);
        EXPECT_GE(all.widthScale, always.widthMin);
        EXPECT_LE(all.widthScale, always.widthMax);
    }
}

}  // namespace
