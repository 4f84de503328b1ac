/*
 * Feeds template files and strokes to GestureRecognizer and checks what it loads, logs and
 * answers. Templates are read when the recognizer is constructed, then activateTemplates chooses
 * by name which ones take part, and recognize matches a stroke against those. The fixture points
 * the shared file lookup at a temporary folder, so a test writes its file before it makes the
 * recognizer. Two kinds of failed answer are told apart by score: 0.0 when no template matches for
 * want of active ones, and 1.0 for a stroke too short to try.
 */
#include "TempDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "gesture/GestureRecognizer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using com::kolta::GestureRecognizer;
using DollarRecognizer::Path2D;

// A V of five points that starts at its right-hand end, so it is matched as it stands.
const Path2D V_STROKE{{100, 100}, {75, 50}, {50, 0}, {25, 50}, {0, 100}};
// The same V as V_STROKE with three points, so a recognizer that loaded it must name that stroke.
const char* const GOOD = R"({"name": "Good", "path": [[100, 100], [50, 0], [0, 100]]})";

// Each test reads fixture files from its own temporary resource root.
class GestureRecognizerFacade : public testing::Test {
protected:
    void SetUp() override {
        // The lookup is one instance shared by all tests, so its root is kept here and put back in
        // TearDown.
        previousRoot_ = engine::FileLookup::instance().resourceRoot();
        engine::FileLookup::instance().setResourceRoot(root_.string());
    }
    void TearDown() override { engine::FileLookup::instance().setResourceRoot(previousRoot_); }
    void writeFixture(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a recognizer reads it.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }

    TempDir dir_;
    // Built from dir_, which must therefore be declared first.
    std::filesystem::path root_{dir_.path()};
    std::string previousRoot_;
};

std::string withTemplates(const std::string& elements) {
    return "{\"templates\": [" + elements + "]}";
}

TEST_F(GestureRecognizerFacade, LoaderKeepsGoodTemplatesAndLogsOneLinePerFault) {
    // A fault in the file as a whole costs one log line and all templates. A fault inside one
    // template costs one line and that template alone, so the good one after it still loads; two
    // bad ones give two lines. A file without a templates member is accepted silently and loads
    // nothing. Coordinates must be whole numbers that fit 32 bits: 4000000000 is above the largest
    // signed value, 2147483647.
    const struct {
        const char* what;
        std::string text;  // empty: no file at all
        std::size_t logLines;
        bool goodLoaded;
    } cases[] = {
        {"valid file", withTemplates(GOOD), 0, true},
        {"unknown keys are ignored",
         R"({"version": 3, "templates": [{"name": "Good", "note": "x", "path": [[100, 100], [50, 0], [0, 100]]}]})",
         0, true},
        {"missing file", "", 1, false},
        {"unparsable", "{\"templates\": [", 1, false},
        {"root is not an object", "[" + std::string(GOOD) + "]", 1, false},
        {"templates is not an array", "{\"templates\": " + std::string(GOOD) + "}", 1, false},
        {"no templates member", R"({"other": []})", 0, false},
        {"template is not an object", withTemplates("42, " + std::string(GOOD)), 1, true},
        {"name is not a string",
         withTemplates(R"({"name": 5, "path": [[0, 0], [9, 9]]}, )" + std::string(GOOD)), 1, true},
        {"path is not an array", withTemplates(R"({"name": "Bad", "path": 7}, )" + std::string(GOOD)), 1,
         true},
        {"no path", withTemplates(R"({"name": "Bad"}, )" + std::string(GOOD)), 1, true},
        {"one point", withTemplates(R"({"name": "Bad", "path": [[1, 1]]}, )" + std::string(GOOD)), 1, true},
        {"coinciding points",
         withTemplates(R"({"name": "Bad", "path": [[4, 4], [4, 4], [4, 4]]}, )" + std::string(GOOD)), 1,
         true},
        {"fractional coordinate",
         withTemplates(R"({"name": "Bad", "path": [[1.5, 2], [30, 40]]}, )" + std::string(GOOD)), 1, true},
        {"coordinate beyond 32 bits",
         withTemplates(R"({"name": "Bad", "path": [[4000000000, 2], [30, 40]]}, )" + std::string(GOOD)), 1,
         true},
        {"point of three numbers",
         withTemplates(R"({"name": "Bad", "path": [[1, 2, 3], [30, 40]]}, )" + std::string(GOOD)), 1, true},
        {"point is a string",
         withTemplates(R"({"name": "Bad", "path": ["1, 2", [30, 40]]}, )" + std::string(GOOD)), 1, true},
        {"two faults then a good one",
         withTemplates(R"({"name": "Bad"}, {"name": "Bad", "path": [[1]]}, )" + std::string(GOOD)), 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file of the previous row, or the missing file row would find it. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(root_ / "templates.json");
        if (!c.text.empty()) {
            writeFixture("templates.json", c.text);
        }
        // Must start before the recognizer is made, because the loader logs during construction.
        engine::ScopedLogCapture log;
        GestureRecognizer recognizer("templates.json");
        EXPECT_EQ(log.lines().size(), c.logLines);

        log.clear();
        recognizer.activateTemplates({"Good"});
        const auto good = recognizer.recognize(V_STROKE);
        // Replaces the earlier choice: Good no longer takes part, so a match here could come just
        // from a faulty template that was kept.
        recognizer.activateTemplates({"Bad"});
        const auto bad = recognizer.recognize(V_STROKE);
        EXPECT_EQ(good.name, c.goodLoaded ? "Good" : "Unknown");
        EXPECT_EQ(bad.name, "Unknown");
        EXPECT_EQ(bad.score, 0.0);
    }
}

TEST_F(GestureRecognizerFacade, MissingFileLineNamesThePathAndRecognitionAnswersScoreZero) {
    engine::ScopedLogCapture log;
    GestureRecognizer recognizer("no_such_templates.json");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no_such_templates.json"), std::string::npos);

    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    // Drops the loader's line so that the next check can compare the whole log.
    log.clear();
    const auto result = recognizer.recognize({{0, 0}, {10, 10}});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"WARNING No templates loaded so no symbols to match."});
    EXPECT_EQ(result.name, "Unknown");
    EXPECT_EQ(result.score, 0.0);
}

TEST_F(GestureRecognizerFacade, TemplateWithoutNameHasAnEmptyName) {
    writeFixture("templates.json", withTemplates(R"({"path": [[100, 100], [50, 0], [0, 100]]})"));
    GestureRecognizer recognizer("templates.json");
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    const auto withGameNames = recognizer.recognize(V_STROKE);
    // The game's list of names does not select the nameless template, although it was loaded.
    EXPECT_EQ(withGameNames.name, "Unknown");
    recognizer.activateTemplates({""});
    EXPECT_EQ(recognizer.recognize(V_STROKE).name, "");
}

TEST_F(GestureRecognizerFacade, StrokesOfFewerThanTwoPointsNeverReachTheRecognizer) {
    GestureRecognizer recognizer("absent.json");
    // No points and one point are the two lengths below the limit.
    for (const Path2D& stroke : {Path2D{}, Path2D{{5, 5}}}) {
        engine::ScopedLogCapture log;
        const auto result = recognizer.recognize(stroke);
        // A recognizer with no templates would have logged its line.
        EXPECT_TRUE(log.lines().empty());
        EXPECT_EQ(result.name, "Unknown");
        // The score differs from the 0.0 of a recognizer without templates, which confirms that
        // the stroke was turned away earlier.
        EXPECT_EQ(result.score, 1.0);
    }
}

TEST_F(GestureRecognizerFacade, StrokesAreMatchedFromTheirRightHandEnd) {
    // Both shapes are stored in both drawing directions, so the name that comes back tells which
    // way the stroke was matched.
    writeFixture("templates.json", withTemplates(R"(
        {"name": "VFromRight", "path": [[100, 100], [50, 0], [0, 100]]},
        {"name": "VFromLeft", "path": [[0, 100], [50, 0], [100, 100]]},
        {"name": "CDown", "path": [[100, 100], [0, 50], [100, 0]]},
        {"name": "CUp", "path": [[100, 0], [0, 50], [100, 100]]})"));
    GestureRecognizer recognizer("templates.json");
    recognizer.activateTemplates({"VFromRight", "VFromLeft", "CDown", "CUp"});
    // A stroke whose first x is smaller than its last is turned round before matching. The V from
    // x 0 to x 100 thus becomes one from 100 to 0 and matches VFromRight, even though VFromLeft is
    // active. The C strokes start and end at x 100, so they keep their direction and match
    // different templates.
    const struct {
        const char* what;
        Path2D stroke;
        const char* expected;
    } cases[] = {
        {"V drawn right to left", {{100, 100}, {50, 0}, {0, 100}}, "VFromRight"},
        {"V drawn left to right is reversed", {{0, 100}, {50, 0}, {100, 100}}, "VFromRight"},
        {"equal end x passes as drawn", {{100, 100}, {0, 50}, {100, 0}}, "CDown"},
        {"equal end x passes as drawn, other way", {{100, 0}, {0, 50}, {100, 100}}, "CUp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(recognizer.recognize(c.stroke).name, c.expected);
    }
    Path2D reversed(V_STROKE.rbegin(), V_STROKE.rend());
    // Turning the reversed stroke round gives back the very same points, so the scores can be
    // compared exactly.
    EXPECT_EQ(recognizer.recognize(reversed).score, recognizer.recognize(V_STROKE).score);
}

TEST(GestureRecognizerForPlayer, IsMadeFromTheShippedTemplateFile) {
    // The shipped resources replace the temporary root here, and this must happen before forPlayer
    // loads the templates.
    engine::FileLookup::instance().setResourceRoot(DEEPFIN_RESOURCE_ROOT);
    const std::unique_ptr<GestureRecognizer> instance = GestureRecognizer::forPlayer();
    ASSERT_NE(instance, nullptr);
    instance->activateTemplates(com::kolta::GESTURE_TEMPLATES);
    // Drawn from left to right, so this also goes through the reversal before it matches the
    // shipped V.
    EXPECT_EQ(instance->recognize({{0, 300}, {60, 200}, {120, 300}}).name, "V");
}

}  // namespace
