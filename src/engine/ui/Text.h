#pragma once

#include "engine/render/nodes/Label.h"

#include <string>

namespace engine::ui {

// The text widget of scene documents: a Label made from text, font and size.
class Text : public Label {
public:
    // Null plus one log line naming the font when it cannot be opened.
    static Ref<Text> create(const std::string& text, const std::string& fontFile, float size);
};

}  // namespace engine::ui
