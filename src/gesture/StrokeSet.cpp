/*
 * Builds labelled stroke sets: for each symbol of symbolShapes(), in that order, it draws the
 * requested number of strokes and stores each with its symbol's name. Both public functions run
 * the same loop and differ only in the callback that turns symbol, style and generator into
 * points. Every stroke gets its own generator, so it depends on its seed and symbol, not on the
 * strokes before it.
 */
#include "gesture/StrokeSet.h"

#include "gesture/StrokeSynthesizer.h"
#include "gesture/SymbolShapes.h"

#include <random>

namespace com::kolta {

namespace {

// The right-hand part of the 1136 x 640 design screen, where the player draws.
constexpr double AREA_LEFT = 420.0;
constexpr double AREA_RIGHT = 1000.0;
constexpr double AREA_BOTTOM = 220.0;
constexpr double AREA_TOP = 420.0;

// Stroke k of the set is drawn by `draw(symbol, style, rng)` from the seed firstSeed + k.
template <typename Draw>
std::vector<LabelledStroke> strokeSet(unsigned firstSeed, int strokesPerSymbol, Draw draw) {
    std::vector<LabelledStroke> strokes;
    unsigned seed = firstSeed;
    for (const SymbolShape& shape : symbolShapes()) {
        for (int k = 0; k < strokesPerSymbol; ++k) {
            // The seed runs on across symbols: with firstSeed 100 and 5 strokes per symbol, the
            // second symbol starts at 105. Changing strokesPerSymbol therefore reseeds every
            // symbol but the first.
            std::mt19937 rng(seed++);
            const double x = AREA_LEFT + (AREA_RIGHT - AREA_LEFT) * randomUnit(rng);
            const double y = AREA_BOTTOM + (AREA_TOP - AREA_BOTTOM) * randomUnit(rng);
            const StrokeStyle style = randomStrokeStyle(rng, {x, y});
            strokes.push_back({shape.name, draw(shape.name, style, rng)});
        }
    }
    return strokes;
}

}  // namespace

std::vector<LabelledStroke> synthesizeStrokeSet(unsigned firstSeed, int strokesPerSymbol) {
    return strokeSet(firstSeed, strokesPerSymbol,
                     [](const std::string& symbol, const StrokeStyle& style, std::mt19937& rng) {
                         return synthesizeStroke(symbol, style, rng);
                     });
}

std::vector<LabelledStroke> synthesizeHabitStrokeSet(unsigned firstSeed, int strokesPerSymbol,
                                                     const HabitMix& mix) {
    return strokeSet(firstSeed, strokesPerSymbol,
                     [&mix](const std::string& symbol, const StrokeStyle& style, std::mt19937& rng) {
                         // The variant is drawn before the habits from the same generator, so
                         // swapping the two changes what each seed draws.
                         const SymbolVariant* variant = randomVariant(symbol, rng);
                         const StrokeHabits habits = randomHabits(mix, rng);
                         return synthesizeStroke(*variant, style, habits, rng);
                     });
}

}  // namespace com::kolta
