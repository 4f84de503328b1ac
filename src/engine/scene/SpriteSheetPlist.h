#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The contents of a sprite-sheet property list (XML plist): a "frames" dictionary of
// name -> {frame "{{x,y},{w,h}}", offset "{x,y}", rotated <true/>|<false/>, sourceSize "{w,h}"} and a
// "metadata" dictionary with "textureFileName".
struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    bool rotated = false;
    Size sourceSize;
};

struct SpriteSheet {
    std::string textureFileName;
    std::vector<SpriteSheetFrame> frames;
};

// nullopt when the text is not a property list with a "frames" dictionary; frames whose "frame" entry is
// missing or malformed are skipped.
std::optional<SpriteSheet> parseSpriteSheetPlist(const std::string& xml);

}  // namespace engine
