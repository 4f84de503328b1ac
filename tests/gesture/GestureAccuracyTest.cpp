/*
 * Measures how often strokes with known labels are named right, for plain and habit-bearing
 * strokes under both matching methods. Each run feeds one synthesized set through a recognizer of
 * its own, collects labels and answers as parallel lists and hands them to a confusion table,
 * whose overall and worst-symbol rates are held against lower bounds. A second test parses the
 * template file those runs depend on and checks its samples directly.
 */
#include "engine/base/Log.h"
#include "gesture/ConfusionTable.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <rapidjson/document.h>
#include <sstream>

namespace {

// Far from the seeds the template file was drawn from.
constexpr unsigned EVALUATION_SEED = 1000000;
constexpr int STROKES_PER_SYMBOL = 200;

// Divides each symbol's diagonal count by perSymbol, which must be the number of strokes
// synthesized per symbol. A weak symbol can hide in the overall rate but not here: 180 right out
// of 200 gives 0.9 even if the other symbols are perfect.
double worstSymbolRate(const com::kolta::ConfusionTable& table, int perSymbol) {
    double worst = 1.0;
    for (const std::string& symbol : com::kolta::GESTURE_TEMPLATES) {
        worst = std::min(worst, static_cast<double>(table.count(symbol, symbol)) / perSymbol);
    }
    return worst;
}

// Plain strokes as defined, and strokes with the handwriting habits of DrawingHabits drawn by a mix
// of its own (the template file records each habit at fixed strengths, one at a time).
TEST(GestureAccuracy, SynthesizedStrokesAreNamedRightByBothMethods) {
    const auto plain = com::kolta::synthesizeStrokeSet(EVALUATION_SEED, STROKES_PER_SYMBOL);
    const auto habits =
        com::kolta::synthesizeHabitStrokeSet(EVALUATION_SEED, STROKES_PER_SYMBOL, com::kolta::HabitMix{});
    // With 200 strokes per symbol, a perSymbol bound of 0.98 tolerates 4 misses and 0.93 tolerates
    // 14. The stroke sets are held by reference, so plain and habits have to outlive this table.
    const struct {
        const char* what;
        const std::vector<com::kolta::LabelledStroke>& strokes;
        const char* method;
        double overall;
        double perSymbol;
    } cases[] = {
        {"plain, cosine", plain, DollarRecognizer::METHOD_BOUNDED_COSINE, 0.99, 0.98},
        {"plain, golden", plain, DollarRecognizer::METHOD_GOLDEN_SEARCH, 0.99, 0.98},
        {"habits, cosine", habits, DollarRecognizer::METHOD_BOUNDED_COSINE, 0.98, 0.95},
        {"habits, golden", habits, DollarRecognizer::METHOD_GOLDEN_SEARCH, 0.97, 0.93},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        com::kolta::GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
        recognizer.setMethod(c.method);
        recognizer.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        std::vector<std::string> labels;
        std::vector<std::string> names;
        for (const auto& stroke : c.strokes) {
            labels.push_back(stroke.label);
            names.push_back(recognizer.recognize(stroke.points).name);
        }
        const com::kolta::ConfusionTable table(labels, names, com::kolta::GESTURE_TEMPLATES);
        EXPECT_GE(table.accuracy(), c.overall) << table.format();
        EXPECT_GE(worstSymbolRate(table, STROKES_PER_SYMBOL), c.perSymbol) << table.format();
    }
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
        // Equal x is allowed, since a stroke may end straight above or below its start.
        EXPECT_GE(parsed.points.front().x, parsed.points.back().x);
        ++samples[parsed.name];
    }
    for (const std::string& name : com::kolta::GESTURE_TEMPLATES) {
        // operator[] adds a missing name with count 0, which fails here. Once the loop has made
        // every symbol a key, the size check below exposes names in the file that are not symbols.
        EXPECT_GE(samples[name], 5) << name;
    }
    EXPECT_EQ(samples.size(), com::kolta::GESTURE_TEMPLATES.size());

    // The capture has to exist before the recognizer, whose constructor loads the file and logs
    // its faults.
    engine::ScopedLogCapture log;
    com::kolta::GestureRecognizer recognizer(DEEPFIN_GESTURE_TEMPLATE_FILE);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
