/*
 * Runs the same strokes through the production recognizer and a plain reference implementation,
 * both filled with the shipped templates in the same order, and demands equal names and scores.
 * Any change to the order of floating-point operations in one of them can make this fail.
 */
#include "ReferenceRecognizer.h"
#include "gesture/GeometricRecognizer.h"
#include "gesture/StrokeSet.h"
#include "gesture/SymbolShapes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sstream>

namespace {

using DollarRecognizer::Path2D;

// Far from the seeds of the template file and of the accuracy test.
constexpr unsigned STROKE_SEED = 3000000;

std::vector<DollarRecognizer::GestureTemplate> shippedTemplates() {
    std::ifstream file(DEEPFIN_GESTURE_TEMPLATE_FILE);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    std::vector<DollarRecognizer::GestureTemplate> templates;
    for (const rapidjson::Value& node : document["templates"].GetArray()) {
        templates.emplace_back();
        EXPECT_TRUE(templates.back().parseFromJsonNode(node));
    }
    return templates;
}

TEST(GestureReferenceAgreement, ResultsAreBitIdenticalToThePlainAlgorithm) {
    DollarRecognizer::GeometricRecognizer recognizer;
    gesture_test::ReferenceRecognizer reference;
    std::vector<std::string> names;
    for (const auto& shape : com::kolta::symbolShapes()) {
        names.push_back(shape.name);
    }
    for (const auto& t : shippedTemplates()) {
        recognizer.addTemplate(t.name, t.points);
        reference.addTemplate(t.name, t.points);
    }
    // The reference has no activation and compares with every template, so the names taken from
    // the shapes have to cover all templates in the file.
    recognizer.activateTemplates(names);

    // Degenerate strokes come first: a line without height, coinciding points, a single point, a
    // tiny stroke and one of only two points. Their scaling may divide by zero, and both sides
    // must still give the same answer.
    std::vector<Path2D> strokes = {{{0, 10}, {50, 10}, {100, 10}},
                                   {{7, 7}, {7, 7}},
                                   {{3, 4}},
                                   {{0, 0}, {1e-3, 2e-3}},
                                   {{0, 0}, {90, 40}}};
    for (auto& labelled : com::kolta::synthesizeStrokeSet(STROKE_SEED, 30)) {
        strokes.push_back(std::move(labelled.points));
    }
    std::vector<DollarRecognizer::RecognitionResult> expected, actual;
    for (const Path2D& stroke : strokes) {
        expected.push_back(reference.recognize(stroke));
        // The method is named because the reference implements golden section search only.
        actual.push_back(recognizer.recognize(stroke, "goldenSearch"));
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name) << "stroke " << i;
        // Exact comparison, where EXPECT_DOUBLE_EQ would let a few last-place units pass.
        EXPECT_EQ(actual[i].score, expected[i].score) << "stroke " << i;
    }
}

}  // namespace
