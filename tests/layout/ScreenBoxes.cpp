/*
 * Turns a node tree into a flat list of named world-space rectangles and offers checks on such
 * lists. The walk goes from a root down through the visible nodes and records pressable controls
 * and drawn parts, each with its name and box. The checks then work on the list alone and report
 * every failing box or pair without stopping the test. The names double as search keys for
 * filtering, so their wording matters to the tests.
 */
#include "ScreenBoxes.h"

#include "engine/platform/Director.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace layout_test {
namespace {

// Searches depth first, the node itself before its children, and returns the first picture name
// that is not empty. A button without its own picture is thus named after the sprite inside it.
std::string pictureOf(const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        if (std::string picture = sprite->getPictureName(); !picture.empty())
            return picture;
    for (const auto& child : node.getChildren())
        if (std::string picture = pictureOf(*child); !picture.empty())
            return picture;
    return {};
}

// The node's own word for itself: its picture, its text, or its name.
std::string nameOf(const engine::Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        return "text \"" + label->getString() + "\"";
    std::string kind = dynamic_cast<const engine::ui::Button*>(&node) ? "button "
                       : dynamic_cast<const engine::MenuItem*>(&node) ? "item "
                                                                      : "";
    std::string name = pictureOf(node);
    if (name.empty())
        name = node.getName().empty() ? "drawing" : node.getName();
    // The tag tells apart nodes that share a picture: a menu item showing play.png with tag 3
    // becomes "item play.png (tag 3)". Labels have returned above and carry no tag.
    if (node.getTag() != engine::Node::INVALID_TAG)
        name += " (tag " + std::to_string(node.getTag()) + ")";
    return kind + name;
}

bool pressable(const engine::Node& node) {
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(&node))
        return button->isEnabled();
    const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
    if (!item || !item->isEnabled())
        return false;
    // A disabled menu makes its items unpressable even when they are enabled themselves. An item
    // outside a menu is judged by its own state.
    const auto* menu = dynamic_cast<const engine::Menu*>(node.getParent());
    return !menu || menu->isEnabled();
}

// Keeps plain containers out of the list, along with empty nodes and sprites without a texture, as
// their boxes would fail checks for things nobody sees.
bool drawsSomething(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return false;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        return sprite->getTexture() != nullptr;
    return dynamic_cast<const engine::Label*>(&node) || dynamic_cast<const engine::DrawNode*>(&node);
}

engine::Rect worldBox(const engine::Node& node) {
    const engine::AffineTransform t = node.nodeToWorldTransform();
    const engine::Size s = node.getContentSize();
    // All four corners are transformed because a rotation can make any of them the extreme one. A
    // 10 by 20 node turned by 90 degrees gets a box 20 wide and 10 high.
    const engine::Vec2 corners[] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({0, s.height}),
                                    t.apply({s.width, s.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void collect(const engine::Node& node, const Skip& skip, bool insidePressable, std::vector<ScreenBox>& out) {
    // Leaving here drops the whole subtree, so children of a hidden, fully transparent or skipped
    // node are not listed. An empty skip function filters nothing.
    if (!node.isVisible() || node.getDisplayedOpacity() == 0 || (skip && skip(node)))
        return;
    // Only the outermost control counts as pressable; a nested one would otherwise overlap its own
    // parent. Inside a control only labels are still recorded, since its pictures belong to its
    // box.
    const bool isPressable = !insidePressable && pressable(node);
    if (isPressable) {
        out.push_back({nameOf(node), worldBox(node), true, &node});
    } else if (drawsSomething(node) && (!insidePressable || dynamic_cast<const engine::Label*>(&node))) {
        out.push_back({nameOf(node), worldBox(node), false, &node});
    }
    // The flag is passed on to all descendants, and the walk continues even below nodes that draw
    // nothing themselves.
    for (const auto& child : node.getChildren())
        collect(*child, skip, insidePressable || isPressable, out);
}

// The boxes must share more than slack on both axes. With slack 0, the spans 0..10 and 10..20 only
// touch and do not overlap; with slack 2, 0..10 and 9..20 are still accepted.
bool overlap(const engine::Rect& a, const engine::Rect& b, float slack) {
    return a.minX() + slack < b.maxX() && b.minX() + slack < a.maxX() && a.minY() + slack < b.maxY() &&
           b.minY() + slack < a.maxY();
}

}  // namespace

std::string describe(const engine::Rect& box) {
    std::ostringstream text;
    text << "[" << box.minX() << ", " << box.minY() << " .. " << box.maxX() << ", " << box.maxY() << "]";
    return text.str();
}

std::vector<ScreenBox> screenBoxes(const engine::Node& root, const Skip& skip) {
    std::vector<ScreenBox> boxes;
    collect(root, skip, false, boxes);
    return boxes;
}

engine::Rect visibleArea() {
    const engine::Director& director = engine::Director::instance();
    return {director.getVisibleOrigin(), director.getVisibleSize()};
}

void expectInside(const std::vector<ScreenBox>& boxes, const engine::Rect& area, float slack) {
    for (const ScreenBox& b : boxes) {
        // The slack widens the area on every side, so a part may stick out by that much before it
        // is reported.
        const bool inside = b.box.minX() >= area.minX() - slack && b.box.minY() >= area.minY() - slack &&
                            b.box.maxX() <= area.maxX() + slack && b.box.maxY() <= area.maxY() + slack;
        EXPECT_TRUE(inside) << b.name << " " << describe(b.box) << " leaves the visible area "
                            << describe(area);
    }
}

void expectNoPressableOverlap(const std::vector<ScreenBox>& boxes, float slack) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a box with itself.
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (!boxes[i].interactive || !boxes[j].interactive)
                continue;
            EXPECT_FALSE(overlap(boxes[i].box, boxes[j].box, slack))
                << boxes[i].name << " " << describe(boxes[i].box) << " overlaps " << boxes[j].name << " "
                << describe(boxes[j].box);
        }
    }
}

// Compares every box of one list with every box of the other, pressable or not. If either list is
// empty, there is nothing to compare and the check passes.
void expectApart(const std::vector<ScreenBox>& lower, const std::vector<ScreenBox>& upper, float slack) {
    for (const ScreenBox& a : lower) {
        for (const ScreenBox& b : upper) {
            EXPECT_FALSE(overlap(a.box, b.box, slack))
                << a.name << " " << describe(a.box) << " overlaps " << b.name << " " << describe(b.box);
        }
    }
}

// Matches a case-sensitive part of the name and keeps the original order. Searching for "item "
// finds menu items by their prefix.
std::vector<ScreenBox> named(const std::vector<ScreenBox>& boxes, const std::string& part) {
    std::vector<ScreenBox> found;
    std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(found),
                 [&part](const ScreenBox& b) { return b.name.find(part) != std::string::npos; });
    return found;
}

}  // namespace layout_test
