/*
 * Checks the nesting count and the parser that enforces a depth limit. The count scans plain text
 * that need not be valid JSON, and the parser returns an empty string on success or else the
 * reason.
 */
#include "engine/base/JsonRead.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonReadTest, NestingDepthCountsBracketsOutsideStringsOnly) {
    struct Case {
        const char* text;
        int depth;
    };
    // An escaped quote does not end a string, and surplus closing brackets never take the depth
    // below zero, so the last row still reaches 1.
    const Case cases[] = {
        {"5", 0},
        {"[]", 1},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"(["[[[[", "\"[[", {}])", 2},
        {R"([[]] [[[]]])", 3},
        {"]]]][", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jsonNestingDepth(c.text, 10), c.depth) << c.text;
    EXPECT_EQ(jsonNestingDepth(std::string(100, '['), 10), 11) << "stops counting past the limit";
}

TEST(JsonReadTest, DocumentsUpToTheLimitParseAndDeeperOnesAreRefusedWithoutRecursion) {
    rapidjson::Document document;
    const std::string atLimit = std::string(MAX_JSON_DEPTH, '[') + std::string(MAX_JSON_DEPTH, ']');
    EXPECT_EQ(parseJson(atLimit, document), "");
    EXPECT_TRUE(document.IsArray());
    // The last two texts are never closed, yet they must fail for depth and not for syntax.
    for (const std::string& deep :
         {std::string(MAX_JSON_DEPTH + 1, '[') + std::string(MAX_JSON_DEPTH + 1, ']'),
          std::string(1000000, '['), std::string(500000, '{') + "\"a\":"}) {
        EXPECT_EQ(parseJson(deep, document), "nested deeper than 64 levels");
        EXPECT_TRUE(document.IsNull());
    }
}

TEST(JsonReadTest, ParseErrorsAndBadEncodingGiveTheReasonAndOffset) {
    rapidjson::Document document;
    // Offset 8 is the closing brace, found where another member should follow the comma.
    EXPECT_NE(parseJson(R"({"a": 1,})", document).find("at offset 8"), std::string::npos);
    // The byte 0xFF never occurs in valid UTF-8.
    EXPECT_FALSE(parseJson("{\"a\": \"\xff\"}", document).empty());
    EXPECT_TRUE(document.IsNull());
    EXPECT_EQ(parseJson(R"({"a": [1, 2]})", document), "");
    EXPECT_EQ(document["a"][1].GetInt(), 2);
}

}  // namespace
}  // namespace engine
