/*
 * Builds a Label with a zero Size, aligned left and top, through makeInitialized.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

Ref<Text> Text::create(const std::string& text, const std::string& fontFile, float size) {
    return makeInitialized(new Text, text, fontFile, size, Size{}, TextHAlignment::Left, TextVAlignment::Top);
}

}  // namespace engine::ui
