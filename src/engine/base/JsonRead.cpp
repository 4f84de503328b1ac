/*
 * Parses JSON text into a rapidjson document, refusing deep nesting before the parser runs.
 * Callers should go by the returned string, which is empty on success, and not by the document's
 * own error state, since a text refused for its depth is not parsed at all.
 */
#include "engine/base/JsonRead.h"

#include <rapidjson/error/en.h>

namespace engine {

// Counts brackets without checking that they match, which is left to the parser. "[[1],[2]]" gives
// 2. It stops at the first bracket past the limit and returns limit + 1, not the true depth.
int jsonNestingDepth(const std::string& text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        // Brackets inside strings do not nest. The escape flag covers one character, so an escaped
        // quote does not end the string, while a quote after an escaped backslash does.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return limit + 1;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string parseJson(const std::string& text, rapidjson::Document& document, int maxDepth) {
    // Clears what the caller passed in, so a refusal for depth leaves null instead of old data.
    document.SetNull();
    if (jsonNestingDepth(text, maxDepth) > maxDepth)
        return "nested deeper than " + std::to_string(maxDepth) + " levels";
    // The iterative parser keeps its own stack on the heap; the depth check above bounds it anyway.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                           text.size());
    if (document.HasParseError()) {
        const std::string reason = std::string(rapidjson::GetParseError_En(document.GetParseError())) +
                                   " at offset " + std::to_string(document.GetErrorOffset());
        // A failed parse leaves null as well, the same as the refusal above.
        document.SetNull();
        return reason;
    }
    return {};
}

}  // namespace engine
