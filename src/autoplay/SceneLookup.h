#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace com::kolta::deepfin {

// How the autoplay player places and checks a touch. Screens name the buttons it presses
// (MenuLayer::getPlayButton, GameLayer::bombButton, ...).

// The centre of the node's box in world (design) units, where a finger taps it.
engine::Vec2 tapPoint(const engine::Node& node);
// True when the node and all its ancestors are visible.
bool shownOnScreen(const engine::Node* node);

}  // namespace com::kolta::deepfin
