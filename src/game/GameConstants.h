#pragma once

#include "engine/base/Color.h"
#include "engine/base/FrameTiming.h"
#include "engine/base/Geometry.h"
#include "game/Kinds.h"

#include <map>
#include <string>

namespace com::kolta::deepfin {

// The contact-test mask each kind of physics body (objects/BodyKind.h) carries. Category and collision
// masks stay at the engine's defaults (all bits).
constexpr unsigned SHARK_CONTACT_TEST_MASK = 4;
constexpr unsigned TORPEDO_CONTACT_TEST_MASK = 2;
constexpr unsigned DIVER_GUARD_CONTACT_TEST_MASK = 1;
constexpr unsigned FAR_WALL_CONTACT_TEST_MASK = 4;

// A countdown within the engine's frame-time margin of zero is due: summed from 1/60 s frames, a whole
// number of frames misses zero by float rounding, and without the slack a 2.0 s countdown would last
// 121 frames.
constexpr float TIMER_EPSILON = engine::TIME_EPSILON;

// The size the background pictures are drawn for; they are scaled from it to the visible size.
inline constexpr engine::Size DESIGN_RESOLUTION_SIZE{1136, 640};

// Rising speed of a bubble and crossing speed of a background shark, points per second, on the menu and
// in the game alike.
constexpr float BUBBLE_MOVEMENT_SPEED_MIN = 60.0f;
constexpr float BUBBLE_MOVEMENT_SPEED_MAX = 70.0f;
constexpr float BKG_SHARK_MOVEMENT_SPEED_MIN = 80.0f;
constexpr float BKG_SHARK_MOVEMENT_SPEED_MAX = 120.0f;

// Coins one completed share pays, the text that announces them, and the colour of coin texts.
constexpr int SHARING_COIN_REWARD = 20;
inline const std::string GET_BONUS_COIN = "GET 20 COINS BONUS...!";
inline constexpr engine::Color3B COIN_REWARDED_TEXT_COLOR{255, 222, 41};

// The dark plate behind a shark's symbol in the high-contrast look.
inline constexpr const char* SYMBOL_PLATE_PICTURE = "img_symbol_plate.png";

// Picture shown on a shark for each gesture symbol it can carry.
inline const std::map<std::string, std::string> SYMBOL_PICTURES = {
    {"V", "symbol_v.png"},
    {"W", "symbol_w.png"},
    {"M", "symbol_m.png"},
    {"Backslash", "symbol_lineDownDiagonal.png"},
    {"Caret", "symbol_caret.png"},
    {"Custom1", "symbol_custom1.png"},
    {"Ziczac1", "symbol_ziczac1.png"},
    {"Ziczac2", "symbol_ziczac2.png"},
    {"PigTail", "symbol_pig-tail1.png"},
    {"PigTail2", "symbol_pig-tail2.png"},
};

}  // namespace com::kolta::deepfin
