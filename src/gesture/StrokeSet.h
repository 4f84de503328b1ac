#pragma once

#include "gesture/DrawingHabits.h"
#include "gesture/Point2D.h"

#include <string>
#include <vector>

namespace com::kolta {

struct LabelledStroke {
    std::string label;
    DollarRecognizer::Path2D points;
};

// `strokesPerSymbol` synthesized strokes of each of the ten symbols, symbol by symbol, each with a
// random size, slant, drawing direction and place in the drawing area. Stroke k is drawn from the
// seed `firstSeed + k`, so sets from far-apart first seeds share no stroke.
std::vector<LabelledStroke> synthesizeStrokeSet(unsigned firstSeed, int strokesPerSymbol);

// The same with drawing habits: each stroke draws a variant of its symbol by the variants' shares
// and its habits from `mix`, on top of the random style above.
std::vector<LabelledStroke> synthesizeHabitStrokeSet(unsigned firstSeed, int strokesPerSymbol,
                                                     const HabitMix& mix);

}  // namespace com::kolta
