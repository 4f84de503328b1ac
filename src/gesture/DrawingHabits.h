#pragma once

#include "gesture/Point2D.h"

#include <random>
#include <string>
#include <vector>

namespace com::kolta {

// One way people draw a symbol: waypoints in the unit box (x to the right, y up) in drawing order.
// Each symbol's first variant is its definition (SymbolShapes); the others are the habits of
// handwriting that reshape it (a retraced stem, rounded arches, a top curved like a 2, ...).
struct SymbolVariant {
    std::string symbol;
    std::string habit;
    DollarRecognizer::Path2D path;
    // Smooth paths are curves through the waypoints, broken at `corners` (indices into `path`);
    // the others are straight segments between them.
    bool smooth = false;
    std::vector<std::size_t> corners;
    // How often a writer draws the symbol this way, against the symbol's other variants.
    double share = 1.0;
};

// Every variant, symbol by symbol in the order of the game's symbols, each symbol's definition first.
const std::vector<SymbolVariant>& symbolVariants();
// The variants of one symbol (empty for an unknown name).
std::vector<const SymbolVariant*> variantsOf(const std::string& symbol);
// A variant of the symbol drawn by its share; null for an unknown name.
const SymbolVariant* randomVariant(const std::string& symbol, std::mt19937& rng);

// Habits that reshape any symbol, in fractions of the symbol's box. All zero (and widthScale 1)
// draws the variant as the plain synthesizer does.
struct StrokeHabits {
    double landingHook = 0.0;   // length of a small hook where the finger lands
    double liftFlick = 0.0;     // length of a flick where the finger lifts
    double cornerCut = 0.0;     // corners rounded off by this share of the shorter side (else 3-20 %)
    double italicShear = 0.0;   // x moves right by this times y: a slant to the right
    double lopsidedness = 0.0;  // how far each waypoint may stray, beyond the usual unevenness
    double widthScale = 1.0;    // the box's width against its height, relative to the definition
};

// How likely each habit is and how strong it gets, for drawing random habit-varied strokes.
struct HabitMix {
    double hookChance = 0.3;
    double hookMax = 0.1;
    double flickChance = 0.3;
    double flickMax = 0.12;
    double roundChance = 0.4;
    double roundMin = 0.25;
    double roundMax = 0.5;
    double shearChance = 0.5;
    double shearMax = 0.35;
    double lopsidedMax = 0.08;
    double widthMin = 0.7;
    double widthMax = 1.4;
};

StrokeHabits randomHabits(const HabitMix& mix, std::mt19937& rng);

}  // namespace com::kolta
