/*
 * Parses an XML property list into plain frame records without touching textures.
 * parseSpriteSheetPlist() finds the dictionaries, parseFrame() reads one entry, and numbersIn()
 * pulls the figures out of its strings. A missing key yields an empty node whose name and text are
 * empty strings, so lookups can be chained without null tests.
 */
#include "engine/scene/SpriteSheetPlist.h"

#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

namespace engine {

namespace {

// The numbers of a string like "{{1,2},{3,4}}" in order.
std::vector<float> numbersIn(const char* text) {
    std::vector<float> numbers;
    const char* p = text;
    while (*p) {
        if (std::strchr("+-.0123456789", *p)) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // A lone sign or dot is no number; stepping over it keeps the loop from standing
            // still.
            if (end == p) {
                ++p;
                continue;
            }
            numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

// The value element after <key>name</key> in a <dict>, or an empty node.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    // A plist dictionary lists keys and values as alternating siblings, so the value is the
    // element right after its key.
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::strcmp(key.child_value(), name) == 0)
            return key.next_sibling();
    }
    return {};
}

std::optional<SpriteSheetFrame> parseFrame(const char* name, pugi::xml_node dict) {
    const std::vector<float> rect = numbersIn(valueOf(dict, "frame").child_value());
    // A missing entry gives no numbers, so the count rejects it too.
    if (rect.size() != 4 || rect[2] <= 0 || rect[3] <= 0)
        return std::nullopt;
    SpriteSheetFrame frame;
    frame.name = name;
    frame.rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    const std::vector<float> offset = numbersIn(valueOf(dict, "offset").child_value());
    if (offset.size() == 2)
        frame.offset = {offset[0], offset[1]};
    // The boolean is the element's name, not its text; a missing key reads as false.
    frame.rotated = std::strcmp(valueOf(dict, "rotated").name(), "true") == 0;
    const std::vector<float> source = numbersIn(valueOf(dict, "sourceSize").child_value());
    frame.sourceSize = source.size() == 2 ? Size(source[0], source[1]) : frame.rect.size;
    return frame;
}

}  // namespace

std::optional<SpriteSheet> parseSpriteSheetPlist(const std::string& xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    if (std::strcmp(frames.name(), "dict") != 0)
        return std::nullopt;
    SpriteSheet sheet;
    sheet.textureFileName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node dict = key.next_sibling();
        // One bad entry is dropped and the rest of the sheet still loads.
        if (std::strcmp(dict.name(), "dict") != 0)
            continue;
        if (auto frame = parseFrame(key.child_value(), dict))
            sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace engine
