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

}  // namespace

std::vector<LabelledStroke> synthesizeStrokeSet(unsigned firstSeed, int strokesPerSymbol) {
    std::vector<LabelledStroke> strokes;
    unsigned seed = firstSeed;
    for (const SymbolShape& shape : symbolShapes()) {
        for (int k = 0; k < strokesPerSymbol; ++k) {
            std::mt19937 rng(seed++);
            const double x = AREA_LEFT + (AREA_RIGHT - AREA_LEFT) * randomUnit(rng);
            const double y = AREA_BOTTOM + (AREA_TOP - AREA_BOTTOM) * randomUnit(rng);
            const StrokeStyle style = randomStrokeStyle(rng, {x, y});
            strokes.push_back({shape.name, synthesizeStroke(shape.name, style, rng)});
        }
    }
    return strokes;
}

}  // namespace com::kolta
