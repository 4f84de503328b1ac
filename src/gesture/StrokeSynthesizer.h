#pragma once

#include "gesture/Point2D.h"

#include <random>
#include <string>

namespace com::kolta {

struct SymbolVariant;
struct StrokeHabits;

enum class StrokeDirection { Natural, Reversed };

// How one stroke is drawn. Units are design units (y up).
struct StrokeStyle {
    double size = 200.0;                                   // longer side of the symbol's box before the slant
    DollarRecognizer::Point2D centre;                      // centre of the symbol's box
    double slantDegrees = 0.0;                             // counter-clockwise turn of the whole symbol
    StrokeDirection direction = StrokeDirection::Natural;  // as a finger draws it, or backwards
};

inline constexpr double STROKE_SIZE_MIN = 80.0;
inline constexpr double STROKE_SIZE_MAX = 320.0;
inline constexpr double STROKE_SLANT_MAX_DEGREES = 10.0;

// Uniform in [0, 1), computed from the generator's output alone so that every standard library gives
// the same value (the standard distributions differ between implementations).
double randomUnit(std::mt19937& rng);

// Uniform in [low, high) from one draw: low + (high - low) * randomUnit.
double randomBetween(std::mt19937& rng, double low, double high);

// A style with size, slant and direction drawn uniformly from the ranges above.
StrokeStyle randomStrokeStyle(std::mt19937& rng, DollarRecognizer::Point2D centre);

// A human-looking stroke of the named symbol as touch samples at 60 Hz: uneven proportions, rounded
// corners (curves through the waypoints for smooth symbols), a finger that starts and ends slowly
// and slows down in bends, and small jitter. Deterministic: the same rng state gives the same
// stroke. An unknown name gives an empty stroke.
DollarRecognizer::Path2D synthesizeStroke(const std::string& symbolName, const StrokeStyle& style,
                                          std::mt19937& rng);

// The same drawing of one variant of a symbol with the habits applied (DrawingHabits.h). With no
// habits and the symbol's definition it gives exactly the stroke above. A variant of fewer than two
// waypoints gives an empty stroke.
DollarRecognizer::Path2D synthesizeStroke(const SymbolVariant& variant, const StrokeStyle& style,
                                          const StrokeHabits& habits, std::mt19937& rng);

}  // namespace com::kolta
