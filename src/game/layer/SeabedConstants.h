#pragma once

#include "engine/base/Geometry.h"

namespace com::kolta::deepfin {

// The size the seabed pictures are drawn for; they are scaled from it to the visible size.
inline constexpr engine::Size DESIGN_RESOLUTION_SIZE{1136, 640};

// Crossing speed of a background shark, points per second.
inline constexpr float BKG_SHARK_MOVEMENT_SPEED_MIN = 80.0f;
inline constexpr float BKG_SHARK_MOVEMENT_SPEED_MAX = 120.0f;

}  // namespace com::kolta::deepfin
