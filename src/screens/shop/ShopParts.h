#pragma once

#include "app/SoundHelper.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace com::kolta::deepfin {

// Lookups of the named parts of the shop's scene document. Each searches `parent` and its
// descendants by name and returns null when `parent` is null, nothing has the name, or the part found
// is of another kind.
engine::ui::Text* findText(engine::Node* parent, const std::string& name);
engine::ui::Button* findButton(engine::Node* parent, const std::string& name);

// Runs `handler` on every click of `button`, right after the click sound "sounds/button.wav" played
// through `sound`; does nothing when `button` is null.
void onClick(SoundHelper& sound, engine::ui::Button* button,
             std::function<void(engine::ui::Button*)> handler);

// The number a text shows: its leading decimal digits (after an optional minus sign); 0 when it
// starts with anything else or `text` is null.
int readNumber(const engine::ui::Text* text);
// Shows `value` in decimal; does nothing when `text` is null.
void showNumber(engine::ui::Text* text, int value);

// The names of the parts the shop wires that `root` lacks ("item_3/lb_coin" for a part of a row), in
// document order of the list the shop needs; empty when all are there.
std::vector<std::string> missingShopParts(engine::Node* root);

}  // namespace com::kolta::deepfin
