#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>

namespace com::kolta::deepfin {

// How the autoplay player finds what to touch in the running scene. Screens name the buttons it presses
// (MenuLayer::getPlayButton, GameLayer::bombButton, ...); these helpers place and check a touch.

// The picture of the menu's play button, for a probe that knows no screen type.
inline constexpr const char* MENU_PLAY_PICTURE = "btn_play_on.png";

// The centre of the node's box in world (design) units, where a finger taps it.
engine::Vec2 tapPoint(const engine::Node& node);
// True when the node and all its ancestors are visible.
bool shownOnScreen(const engine::Node* node);
// The first node below `root` (depth first) drawing the picture file `picture` ("btn_play_on.png");
// null when there is none.
engine::Node* findPicture(engine::Node* root, const std::string& picture);

}  // namespace com::kolta::deepfin
