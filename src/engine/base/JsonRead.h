#pragma once

#include <rapidjson/document.h>
#include <string>

namespace engine {

// Deeper than any file the program writes or ships (the scene documents nest about ten levels).
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses `text` into `document` without recursion: a text nested deeper than `maxDepth` arrays and
// objects is refused before it is parsed, so no reader of the document (which may walk it recursively)
// meets more than `maxDepth` levels. Strings must be valid UTF-8. Returns an empty string on success,
// else the reason, fit for a log line ("nested deeper than 64 levels", "Missing a comma ... at offset 12").
std::string parseJson(const std::string& text, rapidjson::Document& document, int maxDepth = MAX_JSON_DEPTH);

// How deeply arrays and objects nest in `text` (0 for a bare value), read lexically: brackets inside
// strings do not count. Stops counting once `limit` is passed and returns limit + 1.
int jsonNestingDepth(const std::string& text, int limit);

}  // namespace engine
