/*
 * Covers what the player adds on top of the shipped templates: strokes recorded for a symbol, and
 * the chosen matching method. Strokes are turned to start at the right, rounded to integers, used
 * at once and saved to a file in the data directory; the method goes into the settings there. The
 * tests build a second recognizer over the same directory to see what survives a restart. Refused
 * strokes, broken files and a file that cannot be written each have their own outcome.
 */
#include "TempDir.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/TemplateFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using com::kolta::GestureRecognizer;
using DollarRecognizer::Path2D;

// A caret-like hump drawn left to right, which no shipped template but the player's own calls V.
const Path2D ODD_STROKE{{10.4, 10}, {40, 90}, {60, 20}, {80.6, 95}};

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each test keeps the player's files in a data directory of its own.
class PersonalTemplates : public testing::Test {
protected:
    void SetUp() override { engine::setDataDirectory(dir_.path()); }
    // Moves the engine off dir_ before the fixture's members are destroyed.
    void TearDown() override { engine::setDataDirectory(other_.path()); }

    // Each call builds a new recognizer from the shipped file and whatever personal file is in the
    // data directory at that moment, so a second call stands for a restart of the game.
    GestureRecognizer shipped() {
        GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
        recognizer.usePersonalTemplates();
        recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        return recognizer;
    }

    TempDir dir_;
    TempDir other_;
    // Uses dir_, so it has to stay declared after it.
    std::string file_ = dir_.file(com::kolta::PERSONAL_TEMPLATE_FILE);
};

TEST_F(PersonalTemplates, AStrokeIsStoredFromItsRightHandEndInIntegersAndWinsAtOnce) {
    GestureRecognizer recognizer = shipped();
    // The control for the test: without it, a V below could come from the shipped templates
    // instead of the added stroke.
    EXPECT_NE(recognizer.recognize(ODD_STROKE).name, "V");
    ASSERT_TRUE(recognizer.addPersonalTemplate("V", ODD_STROKE));
    EXPECT_EQ(recognizer.recognize(ODD_STROKE).name, "V");

    // ODD_STROKE starts at x 10.4 and ends at 80.6, so its order is reversed, and 80.6 is rounded
    // to 81 and 10.4 to 10. The same integers are expected in memory and on disk.
    const Path2D stored{{81, 95}, {60, 20}, {40, 90}, {10, 10}};
    ASSERT_EQ(recognizer.personalTemplates("V"), std::vector<Path2D>{stored});
    EXPECT_TRUE(recognizer.personalTemplates("W").empty());
    const auto onDisk = DollarRecognizer::parseTemplateFile(readAll(file_), file_);
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].name, "V");
    EXPECT_EQ(onDisk[0].points, stored);
}

TEST_F(PersonalTemplates, TheyAreLoadedBesideTheShippedOnesAndRemovedPerSymbol) {
    {
        // Lives only in this block, so the recognizer built after it can know these strokes from
        // the file alone.
        GestureRecognizer first = shipped();
        ASSERT_TRUE(first.addPersonalTemplate("V", ODD_STROKE));
        ASSERT_TRUE(first.addPersonalTemplate("W", {{0, 0}, {30, 60}, {90, 10}}));
    }
    GestureRecognizer next = shipped();
    EXPECT_EQ(next.personalTemplates("V").size(), 1u);
    EXPECT_EQ(next.personalTemplates("W").size(), 1u);
    EXPECT_EQ(next.recognize(ODD_STROKE).name, "V");
    // Shipped templates still answer their symbols.
    EXPECT_EQ(next.recognize({{0, 300}, {60, 200}, {120, 300}}).name, "V");

    ASSERT_TRUE(next.removePersonalTemplates("V"));
    EXPECT_TRUE(next.personalTemplates("V").empty());
    EXPECT_NE(next.recognize(ODD_STROKE).name, "V");
    // These two use new recognizers, which shows that the removal reached the file and took only V
    // with it.
    EXPECT_EQ(shipped().personalTemplates("W").size(), 1u);
    EXPECT_TRUE(shipped().personalTemplates("V").empty());
}

TEST_F(PersonalTemplates, RefusedStrokesChangeNothing) {
    // The rounding case has two distinct points as drawn, but 5.1, 5.2, 4.9 and 4.8 all become 5.
    // Both points end up at (5, 5), so the check for distinct points has to come after rounding.
    const struct {
        const char* what;
        std::string symbol;
        Path2D stroke;
    } cases[] = {
        {"unknown symbol", "Star", ODD_STROKE},
        {"name differs in case", "v", ODD_STROKE},
        {"one point", "V", {{5, 5}}},
        {"points that round together", "V", {{5.1, 5.2}, {4.9, 4.8}}},
        {"no points", "V", {}},
    };
    GestureRecognizer recognizer = shipped();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(recognizer.addPersonalTemplate(c.symbol, c.stroke));
        EXPECT_TRUE(recognizer.personalTemplates(c.symbol).empty());
    }
    // A refused stroke does not even create the file.
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(PersonalTemplates, AFullSymbolDropsItsOldestStroke) {
    GestureRecognizer recognizer = shipped();
    // Runs one time more than a symbol has room for. The heights go up from 100, so each stroke
    // can be told by its middle point.
    for (int i = 0; i <= com::kolta::MAX_PERSONAL_TEMPLATES_PER_SYMBOL; ++i) {
        ASSERT_TRUE(recognizer.addPersonalTemplate("Caret", {{0, 0}, {50, 100.0 + i}, {100, 0}}));
    }
    const std::vector<Path2D> kept = recognizer.personalTemplates("Caret");
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(com::kolta::MAX_PERSONAL_TEMPLATES_PER_SYMBOL));
    // The stroke of height 100 is gone and 101 is now the oldest. Index 1 is the middle of three
    // points and keeps its place when the stroke is reversed.
    EXPECT_EQ(kept.front()[1].y, 101.0);
    EXPECT_EQ(kept.back()[1].y, 100.0 + com::kolta::MAX_PERSONAL_TEMPLATES_PER_SYMBOL);
}

std::size_t filesInDirectory(const std::string& directory) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

TEST_F(PersonalTemplates, ABrokenFileIsMovedAsideWithOneLineAndTheNextSaveStartsANewOne) {
    // Three ways to be broken: text that does not parse, a root that is not an object, and a
    // "templates" member that is not an array.
    const char* const texts[] = {"{\"templates\": [", "[1, 2]", "{\"templates\": 3}"};
    std::size_t keptAside = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(dir_.write(com::kolta::PERSONAL_TEMPLATE_FILE, text));
        engine::ScopedLogCapture log;
        GestureRecognizer recognizer = shipped();
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(file_));
        // Counted before the new save, when only files moved aside are left. The count goes 1, 2,
        // 3 over the cases, so a later broken file must not overwrite an earlier one.
        EXPECT_EQ(filesInDirectory(dir_.path()), ++keptAside);
        EXPECT_EQ(recognizer.recognize({{0, 300}, {60, 200}, {120, 300}}).name, "V");
        ASSERT_TRUE(recognizer.addPersonalTemplate("V", ODD_STROKE));
        EXPECT_EQ(DollarRecognizer::parseTemplateFile(readAll(file_), file_).size(), 1u);
        // Removes the newly saved file, or it would be counted with those moved aside in the next
        // round.
        std::filesystem::remove(file_);
    }
}

TEST_F(PersonalTemplates, AFileThatCannotBeReplacedIsLeftAloneAndTheStrokeStillCounts) {
    // A directory under the file's name can be neither read as a template file nor replaced by
    // one.
    std::filesystem::create_directory(file_);
    engine::ScopedLogCapture log;
    GestureRecognizer recognizer = shipped();
    EXPECT_EQ(log.lines().size(), 1u);
    // False means here that the stroke was not saved. Unlike a refused stroke it is kept in
    // memory, as the recognition below shows.
    EXPECT_FALSE(recognizer.addPersonalTemplate("V", ODD_STROKE));
    EXPECT_TRUE(std::filesystem::is_directory(file_));
    EXPECT_EQ(recognizer.recognize(ODD_STROKE).name, "V");
}

// The player's choice of method lives in the settings of the data directory.
class RecognizerMethodChoice : public testing::Test {
protected:
    void SetUp() override {
        engine::setDataDirectory(dir_.path());
        // Settings is a shared instance that keeps values in memory, so it has to read again once
        // the directory has changed; TearDown does the same in the same order.
        engine::Settings::instance().reload();
    }
    void TearDown() override {
        engine::setDataDirectory(other_.path());
        engine::Settings::instance().reload();
    }

    TempDir dir_;
    TempDir other_;
};

TEST_F(RecognizerMethodChoice, TheChoiceIsStoredAndReadBack) {
    GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    EXPECT_EQ(recognizer.method(), com::kolta::DEFAULT_RECOGNITION_METHOD);
    EXPECT_FALSE(recognizer.chooseMethod("fastest"));
    EXPECT_EQ(recognizer.method(), com::kolta::DEFAULT_RECOGNITION_METHOD);
    // The short word is accepted, while the setting ends up holding the full name "goldenSearch".
    ASSERT_TRUE(recognizer.chooseMethod("golden"));
    EXPECT_EQ(recognizer.method(), DollarRecognizer::METHOD_GOLDEN_SEARCH);

    // Discards the values in memory, so the next line proves that the choice was written to disk.
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getString(com::kolta::RECOGNIZER_SETTING_KEY, ""), "goldenSearch");
    GestureRecognizer next(DEEPFIN_GESTURE_TEMPLATE_FILE);
    next.useStoredMethod();
    EXPECT_EQ(next.method(), DollarRecognizer::METHOD_GOLDEN_SEARCH);
}

TEST_F(RecognizerMethodChoice, AnUnknownStoredMethodKeepsTheDefaultWithOneLine) {
    engine::Settings::instance().setString(com::kolta::RECOGNIZER_SETTING_KEY, "quantum");
    GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    // Starts after the constructor, so the single line counted belongs to useStoredMethod.
    engine::ScopedLogCapture log;
    recognizer.useStoredMethod();
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(recognizer.method(), com::kolta::DEFAULT_RECOGNITION_METHOD);
}

}  // namespace
