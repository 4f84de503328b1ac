#include "CaseEnvironment.h"
#include "TempDir.h"
#include "engine/base/FileLookup.h"
#include "gesture/GestureRecognizer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>

namespace deepfin_robustness {
namespace {

using com::kolta::GestureRecognizer;

constexpr size_t SHIPPED_FILE_CUT_STEP = 97;
constexpr size_t SMALL_FILE_SYMBOLS = 3;

std::string shippedTemplateFile() {
    const auto text = engine::FileLookup::instance().readText(com::kolta::GESTURE_TEMPLATE_FILE);
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// The first template of each of the shipped file's first three symbols, written compactly.
std::string smallTemplateFile() {
    rapidjson::Document shipped;
    shipped.Parse(shippedTemplateFile().c_str());
    rapidjson::Document small;
    small.SetObject();
    rapidjson::Value templates(rapidjson::kArrayType);
    std::set<std::string> names;
    for (const rapidjson::Value& entry : shipped["templates"].GetArray()) {
        if (names.size() == SMALL_FILE_SYMBOLS || !names.insert(entry["name"].GetString()).second)
            continue;
        templates.PushBack(rapidjson::Value(entry, small.GetAllocator()), small.GetAllocator());
    }
    small.AddMember("templates", templates, small.GetAllocator());
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    small.Accept(writer);
    return buffer.GetString();
}

// The names of the templates in `text` when it parses as a template file; nullopt when it does not.
std::optional<std::set<std::string>> templateNames(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError())
        return std::nullopt;
    std::set<std::string> names;
    for (const rapidjson::Value& entry : document["templates"].GetArray())
        names.insert(entry["name"].GetString());
    return names;
}

// A V drawn right to left in scene coordinates.
const DollarRecognizer::Path2D V_STROKE = {{900, 420}, {870, 360}, {840, 300}, {810, 240}, {790, 200},
                                           {770, 240}, {740, 300}, {710, 360}, {680, 420}};

// The loader parses the whole document before it adds a template, so a cut file either loads every
// template silently (it still parses: only trailing whitespace was cut) or loads none and logs one
// line naming the file. Recognition then names one of the loaded symbols, or "Unknown". Returns the
// name the V stroke got.
std::string expectLoadsCleanly(const std::string& contents) {
    TempDir dir;
    dir.write("templates.json", contents);
    engine::ScopedLogCapture log;
    GestureRecognizer recognizer(dir.file("templates.json"));
    // Lines of the loading only: recognizing with no template logs a line of its own.
    const std::vector<std::string> loadLines = log.lines();
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    const std::string recognized = recognizer.recognize(V_STROKE).name;

    const auto names = templateNames(contents);
    if (names) {
        EXPECT_TRUE(loadLines.empty()) << joinLines(loadLines);
        EXPECT_TRUE(names->count(recognized)) << recognized;
    } else {
        EXPECT_EQ(loadLines.size(), 1u) << joinLines(loadLines);
        for (const std::string& line : loadLines)
            EXPECT_NE(line.find(dir.file("templates.json")), std::string::npos) << line;
        EXPECT_EQ(recognized, "Unknown");
    }
    return recognized;
}

void expectEveryCutLoadsCleanly(const std::string& file, size_t step) {
    std::vector<size_t> cuts;
    for (size_t cut = 0; cut < file.size(); cut += step)
        cuts.push_back(cut);
    cuts.push_back(file.size() - 1);
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut) + " of " + std::to_string(file.size()));
        expectLoadsCleanly(file.substr(0, cut));
    }
}

TEST(TemplateFileRobustness, TheWholeFilesRecogniseAV) {
    EXPECT_EQ(expectLoadsCleanly(smallTemplateFile()), "V");
    EXPECT_EQ(expectLoadsCleanly(shippedTemplateFile()), "V");
}

TEST(TemplateFileRobustness, ASmallFileCutAtEveryByteLoadsAllOrNothing) {
    const std::string file = smallTemplateFile();
    ASSERT_EQ(templateNames(file)->size(), SMALL_FILE_SYMBOLS);
    expectEveryCutLoadsCleanly(file, 1);
}

TEST(TemplateFileRobustness, TheShippedFileCutAtEvery97thByteLoadsAllOrNothing) {
    expectEveryCutLoadsCleanly(shippedTemplateFile(), SHIPPED_FILE_CUT_STEP);
}

}  // namespace
}  // namespace deepfin_robustness
