#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace com::kolta::deepfin {

// The factors that stretch a picture drawn for the 1136x640 design size over the visible area
// (x: visible width / 1136, y: visible height / 640).
engine::Vec2 visibleAreaScale();

// Centres `node` on the visible area and stretches it by visibleAreaScale(), so that a full-screen
// picture covers the screen whatever its aspect.
void fillVisibleArea(engine::Node& node);

}  // namespace com::kolta::deepfin
