#include "engine/base/Log.h"
#include "gesture/ConfusionTable.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <rapidjson/document.h>
#include <sstream>

namespace {

// Far from the seeds the template file was drawn from.
constexpr unsigned EVALUATION_SEED = 1000000;
constexpr int STROKES_PER_SYMBOL = 200;

TEST(GestureAccuracy, SynthesizedStrokesAreNamedRightAndNoPairIsConfused) {
    com::kolta::GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
    std::vector<std::string> labels;
    std::vector<std::string> names;
    for (const auto& stroke : com::kolta::synthesizeStrokeSet(EVALUATION_SEED, STROKES_PER_SYMBOL)) {
        labels.push_back(stroke.label);
        names.push_back(recognizer.recognize(stroke.points).name);
    }
    const com::kolta::ConfusionTable table(labels, names, com::kolta::GESTURE_TEMPLATES);
    EXPECT_GE(table.accuracy(), 0.99) << table.format();
    EXPECT_LE(table.worstConfusion().rate, 0.01) << table.format();
}

TEST(GestureShippedTemplates, EverySymbolHasFiveWellFormedSamplesFromItsRightHandEnd) {
    std::ifstream file(DEEPFIN_GESTURE_TEMPLATE_FILE);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    ASSERT_TRUE(document.IsObject() && document.HasMember("templates"));
    std::map<std::string, int> samples;
    for (const rapidjson::Value& node : document["templates"].GetArray()) {
        DollarRecognizer::GestureTemplate parsed;
        ASSERT_TRUE(parsed.parseFromJsonNode(node));
        SCOPED_TRACE(parsed.name);
        EXPECT_TRUE(DollarRecognizer::hasTwoDistinctPoints(parsed.points));
        EXPECT_GE(parsed.points.front().x, parsed.points.back().x);
        ++samples[parsed.name];
    }
    for (const std::string& name : com::kolta::GESTURE_TEMPLATES) {
        EXPECT_GE(samples[name], 5) << name;
    }
    EXPECT_EQ(samples.size(), com::kolta::GESTURE_TEMPLATES.size());

    engine::ScopedLogCapture log;
    com::kolta::GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
