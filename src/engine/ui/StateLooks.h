#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <string>

namespace engine {

// The pictures of a pressable widget: a normal picture and, optionally, a pressed and a disabled one.
// The sprites are children of the widget, which owns them.
class StateLooks {
public:
    // Loads the pictures ("" names no picture), gives `owner` the normal picture's size and adds them to
    // it centred, at `z`. False, with nothing added, when the normal picture or a named one is missing
    // (the loader logs the file).
    bool load(Node& owner, const std::string& normalFile, const std::string& pressedFile,
              const std::string& disabledFile, int z);
    // Shows exactly one picture: the disabled one while disabled, else the pressed one while pressed,
    // else the normal one; a missing picture falls back to the normal one.
    void show(bool enabled, bool pressed) const;

    Sprite* normal() const { return normal_; }
    Sprite* pressed() const { return pressed_; }

private:
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
};

}  // namespace engine
