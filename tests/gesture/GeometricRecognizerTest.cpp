#include "gesture/GeometricRecognizer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::Path2D;
using DollarRecognizer::RecognitionResult;

const Path2D V_SHAPE{{0, 100}, {50, 0}, {100, 100}};
const Path2D CARET_SHAPE{{0, 0}, {50, 100}, {100, 0}};
const std::string NO_TEMPLATES_LINE = "No templates loaded so no symbols to match.\n";
const std::string NO_MATCH_LINE = "Couldn't find a good match.\n";

struct Outcome {
    RecognitionResult result;
    std::string printed;
};

Outcome recognizeCapturingStdout(GeometricRecognizer& recognizer, const Path2D& stroke) {
    testing::internal::CaptureStdout();
    RecognitionResult result = recognizer.recognize(stroke, "goldenSearch");
    return {result, testing::internal::GetCapturedStdout()};
}

TEST(GeometricRecognizer, StrokeEqualToItsTemplateScoresJustBelowOne) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V"});
    const Outcome outcome = recognizeCapturingStdout(recognizer, V_SHAPE);
    EXPECT_EQ(outcome.result.name, "V");
    // No probed angle is a whole turn, so even the template's own points are compared a little turned.
    EXPECT_NEAR(outcome.result.score, 0.98, 0.005);
    EXPECT_LT(outcome.result.score, 1.0);
    EXPECT_EQ(outcome.printed, "");
}

TEST(GeometricRecognizer, EqualDistancesGoToTheFirstTemplate) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("First", CARET_SHAPE);
    recognizer.addTemplate("Second", CARET_SHAPE);
    recognizer.activateTemplates({"Second", "First"});
    EXPECT_EQ(recognizer.recognize(V_SHAPE, "goldenSearch").name, "First");
}

TEST(GeometricRecognizer, SingleActiveTemplateNamesEveryStrokeWithAnExtent) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("Caret", CARET_SHAPE);
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"Caret"});
    const RecognitionResult result = recognizer.recognize(V_SHAPE, "goldenSearch");
    EXPECT_EQ(result.name, "Caret");
    EXPECT_LT(result.score, 0.9);
}

TEST(GeometricRecognizer, NearestOfSeveralTemplatesWins) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("Caret", CARET_SHAPE);
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V", "Caret"});
    EXPECT_EQ(recognizer.recognize({{0, 90}, {48, 0}, {55, 3}, {100, 100}}, "goldenSearch").name, "V");
    EXPECT_EQ(recognizer.recognize({{0, 0}, {52, 95}, {100, 5}}, "goldenSearch").name, "Caret");
}

TEST(GeometricRecognizer, StrokesWithoutComparableDistanceAreUnknown) {
    const struct {
        const char* what;
        Path2D stroke;
    } cases[] = {
        {"horizontal", {{0, 10}, {50, 10}, {100, 10}}},
        {"vertical", {{10, 0}, {10, 100}}},
        {"coinciding points", {{7, 7}, {7, 7}, {7, 7}}},
        {"one point", {{3, 4}}},
        {"empty", {}},
    };
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = recognizeCapturingStdout(recognizer, c.stroke);
        EXPECT_EQ(outcome.result.name, "Unknown");
        EXPECT_EQ(outcome.result.score, 1.0);
        EXPECT_EQ(outcome.printed, NO_MATCH_LINE);
    }
}

TEST(GeometricRecognizer, NoActiveTemplateAnswersUnknownWithScoreZero) {
    const struct {
        const char* what;
        std::vector<std::string> activated;
    } cases[] = {{"nothing activated", {}}, {"name no template carries", {"Caret"}}, {"case differs", {"v"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeometricRecognizer recognizer;
        recognizer.addTemplate("V", V_SHAPE);
        recognizer.activateTemplates({"V"});
        recognizer.activateTemplates(c.activated);
        EXPECT_TRUE(recognizer.getActiveTemplates().empty());
        const Outcome outcome = recognizeCapturingStdout(recognizer, V_SHAPE);
        EXPECT_EQ(outcome.result.name, "Unknown");
        EXPECT_EQ(outcome.result.score, 0.0);
        EXPECT_EQ(outcome.printed, NO_TEMPLATES_LINE);
    }
}

TEST(GeometricRecognizer, ActivationCopiesEveryTemplateOfAListedNameInOrder) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.addTemplate("Caret", CARET_SHAPE);
    recognizer.addTemplate("V", {{0, 100}, {40, 0}, {100, 100}});
    recognizer.activateTemplates({"V"});
    ASSERT_EQ(recognizer.getActiveTemplates().size(), 2u);
    EXPECT_EQ(recognizer.getActiveTemplates()[0].points, recognizer.getTemplates()[0].points);
    EXPECT_EQ(recognizer.getActiveTemplates()[1].points, recognizer.getTemplates()[2].points);
}

TEST(GeometricRecognizer, TemplatesWithoutTwoDistinctPointsAreRefused) {
    GeometricRecognizer recognizer;
    EXPECT_EQ(recognizer.addTemplate("Empty", {}), -1);
    EXPECT_EQ(recognizer.addTemplate("Dot", {{5, 5}, {5, 5}}), -1);
    EXPECT_EQ(recognizer.addTemplate("V", V_SHAPE), 0);
    ASSERT_EQ(recognizer.getTemplates().size(), 1u);
    EXPECT_EQ(recognizer.getTemplates()[0].points.size(), 128u);
}

TEST(GeometricRecognizer, TwoPointResampleIsEvenlySpacedOnTheSegment) {
    GeometricRecognizer recognizer;
    const Path2D resampled = recognizer.resample({{10, 20}, {137, 274}});
    ASSERT_EQ(resampled.size(), 128u);
    EXPECT_EQ(resampled.front(), (DollarRecognizer::Point2D{10, 20}));
    EXPECT_EQ(resampled.back(), (DollarRecognizer::Point2D{137, 274}));
    for (std::size_t i = 0; i < resampled.size(); ++i) {
        EXPECT_NEAR(resampled[i].x, 10.0 + static_cast<double>(i), 1e-9) << i;
        EXPECT_NEAR(resampled[i].y, 20.0 + 2.0 * static_cast<double>(i), 1e-9) << i;
    }
}

TEST(GeometricRecognizer, NormalizedPathFillsTheSquareAroundTheOrigin) {
    GeometricRecognizer recognizer;
    const Path2D normalized = recognizer.normalizePath({{300, 40}, {340, 140}, {380, 60}});
    const DollarRecognizer::BoundingRect box = GeometricRecognizer::boundingBox(normalized);
    EXPECT_NEAR(box.width, 250.0, 1e-9);
    EXPECT_NEAR(box.height, 250.0, 1e-9);
    const DollarRecognizer::Point2D c = GeometricRecognizer::centroid(normalized);
    EXPECT_NEAR(c.x, 0.0, 1e-9);
    EXPECT_NEAR(c.y, 0.0, 1e-9);
}

TEST(GeometricRecognizer, RotateToZeroTurnsTheIndicativeAngleToZero) {
    GeometricRecognizer recognizer;
    recognizer.setRotationInvariance(true);
    const Path2D turned = recognizer.rotateToZero(recognizer.resample(V_SHAPE));
    const DollarRecognizer::Point2D c = GeometricRecognizer::centroid(turned);
    EXPECT_NEAR(std::atan2(c.y - turned.front().y, c.x - turned.front().x), 0.0, 1e-12);
}

}  // namespace
