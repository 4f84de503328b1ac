#pragma once

#include "engine/base/Geometry.h"
#include "gesture/Point2D.h"

#include <random>
#include <string>

namespace com::kolta::deepfin {

inline constexpr double AUTOPLAY_STROKE_SIZE_MIN = 120.0;
inline constexpr double AUTOPLAY_STROKE_SIZE_MAX = 260.0;

// A human-like stroke of `symbol` (as StrokeSynthesizer draws it, in either direction, slanted a
// little) of a random size in [AUTOPLAY_STROKE_SIZE_MIN, AUTOPLAY_STROKE_SIZE_MAX], placed at random
// so that its whole box lies inside `area` (design units). Empty for an unknown symbol.
DollarRecognizer::Path2D planStroke(const std::string& symbol, engine::Rect area, std::mt19937& rng);

}  // namespace com::kolta::deepfin
