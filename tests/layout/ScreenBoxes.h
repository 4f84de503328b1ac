#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace layout_test {

// One drawn part of a screen as the player sees it: a picture, a text or a drawing, with its box on
// screen (design units, the scene's space) and a name that says which one it is.
struct ScreenBox {
    std::string name;
    engine::Rect box;
    // A button or a menu item the player can press.
    bool interactive = false;
    const engine::Node* node = nullptr;
};

// Says which subtrees to leave out: the things that swim across or out of the screen on purpose
// (sharks, bubbles, the diver's cable running up to the surface) and full-screen art.
using Skip = std::function<bool(const engine::Node&)>;

// Every visible drawn node below `root` (hidden and fully transparent subtrees left out), with the
// pressable ones (enabled buttons and the enabled items of enabled menus) marked interactive. The
// pictures inside a pressable node belong to it and are not listed again; its texts are.
std::vector<ScreenBox> screenBoxes(const engine::Node& root, const Skip& skip = {});

// The visible area of the Director, in the scene's space.
engine::Rect visibleArea();

// Fails (naming each offender and its box) for every box that is not inside `area`, `slack` units
// allowed on each side.
void expectInside(const std::vector<ScreenBox>& boxes, const engine::Rect& area, float slack = 1.0f);
// Fails for every pair of interactive boxes that overlap by more than `slack` units each way.
void expectNoPressableOverlap(const std::vector<ScreenBox>& boxes, float slack = 1.0f);
// Fails for every pair of one box from `lower` and one from `upper` that overlap.
void expectApart(const std::vector<ScreenBox>& lower, const std::vector<ScreenBox>& upper,
                 float slack = 1.0f);

// The boxes whose name contains `part`.
std::vector<ScreenBox> named(const std::vector<ScreenBox>& boxes, const std::string& part);

std::string describe(const engine::Rect& box);

}  // namespace layout_test
