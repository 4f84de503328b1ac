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

Path2D draw(const std::string& name, const StrokeStyle& style, unsigned seed) {
    std::mt19937 rng(seed);
    return com::kolta::synthesizeStroke(name, style, rng);
}

TEST(StrokeSynthesizer, SymbolsAreTheGameSymbolsInOrder) {
    std::vector<std::string> names;
    for (const auto& shape : com::kolta::symbolShapes()) {
        names.push_back(shape.name);
    }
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
            ASSERT_GE(stroke.size(), 6u);
            EXPECT_EQ(stroke, draw(name, style, 11));

            const auto [minX, maxX] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.x < b.x; });
            const auto [minY, maxY] =
                std::minmax_element(stroke.begin(), stroke.end(), [](auto& a, auto& b) { return a.y < b.y; });
            const double longer = std::max(maxX->x - minX->x, maxY->y - minY->y);
            EXPECT_NEAR(longer, size, 0.1 * size);
            EXPECT_NEAR((minX->x + maxX->x) / 2, 600.0, 0.1 * size);
            EXPECT_NEAR((minY->y + maxY->y) / 2, 300.0, 0.1 * size);

            std::vector<double> steps;
            for (std::size_t k = 1; k < stroke.size(); ++k) {
                steps.push_back(std::hypot(stroke[k].x - stroke[k - 1].x, stroke[k].y - stroke[k - 1].y));
            }
            std::sort(steps.begin(), steps.end());
            EXPECT_GT(steps.back(), 2.0 * steps.front()) << "finger speed never varies";
        }
    }
}

TEST(StrokeSynthesizer, ReversedStrokeIsTheNaturalOneBackwards) {
    StrokeStyle style{200.0, {500.0, 300.0}, 8.0, StrokeDirection::Natural};
    const Path2D natural = draw("PigTail", style, 5);
    style.direction = StrokeDirection::Reversed;
    const Path2D reversed = draw("PigTail", style, 5);
    EXPECT_EQ(reversed, Path2D(natural.rbegin(), natural.rend()));
    // PigTail runs left to right as drawn.
    EXPECT_LT(natural.front().x, natural.back().x);
}

TEST(StrokeSynthesizer, RandomStylesStayInTheirRanges) {
    std::mt19937 rng(3);
    bool sawReversed = false, sawNatural = false;
    for (int i = 0; i < 200; ++i) {
        const StrokeStyle style = com::kolta::randomStrokeStyle(rng, {1, 2});
        EXPECT_GE(style.size, com::kolta::STROKE_SIZE_MIN);
        EXPECT_LE(style.size, com::kolta::STROKE_SIZE_MAX);
        EXPECT_LE(std::fabs(style.slantDegrees), com::kolta::STROKE_SLANT_MAX_DEGREES);
        sawReversed |= style.direction == StrokeDirection::Reversed;
        sawNatural |= style.direction == StrokeDirection::Natural;
    }
    EXPECT_TRUE(sawReversed && sawNatural);
}

}  // namespace
