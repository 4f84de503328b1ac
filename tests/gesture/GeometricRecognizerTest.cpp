/*
 * Tests the stroke recognizer with both of its methods, golden section search and bounded cosine,
 * and the path steps of resampling, normalizing and rotating. A typical test adds templates,
 * activates some by name, recognizes a stroke and checks the name, the score and often the exact
 * log lines. Templates have to be activated after they are added, because recognition compares
 * against the active set only. The last tests check the cosine method's closed formula against
 * known angles and a brute-force search.
 */
#include "engine/base/Log.h"
#include "gesture/GeometricRecognizer.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using DollarRecognizer::GeometricRecognizer;
using DollarRecognizer::Path2D;
using DollarRecognizer::RecognitionResult;

const Path2D V_SHAPE{{0, 100}, {50, 0}, {100, 100}};
// This is V_SHAPE mirrored top to bottom. A half turn of the V gives the same outline but drawn
// from the other end, so the order of the points matters when telling the two apart.
const Path2D CARET_SHAPE{{0, 0}, {50, 100}, {100, 0}};
const std::vector<std::string> NO_TEMPLATES_LOG = {"WARNING No templates loaded so no symbols to match."};
const std::vector<std::string> NO_MATCH_LOG = {"INFO Couldn't find a good match."};

struct Outcome {
    RecognitionResult result;
    std::vector<std::string> logged;
};

// The capture exists only inside this function, so logged holds just the lines written during this
// one recognize call.
Outcome recognizeCapturingLog(GeometricRecognizer& recognizer, const Path2D& stroke,
                              const std::string& method = "goldenSearch") {
    engine::ScopedLogCapture log;
    RecognitionResult result = recognizer.recognize(stroke, method);
    return {result, log.lines()};
}

TEST(GeometricRecognizer, StrokeEqualToItsTemplateScoresJustBelowOne) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V"});
    const Outcome outcome = recognizeCapturingLog(recognizer, V_SHAPE);
    EXPECT_EQ(outcome.result.name, "V");
    // No probed angle is a whole turn, so even the template's own points are compared a little turned.
    EXPECT_NEAR(outcome.result.score, 0.98, 0.005);
    EXPECT_LT(outcome.result.score, 1.0);
    EXPECT_TRUE(outcome.logged.empty());
}

TEST(GeometricRecognizer, EqualDistancesGoToTheFirstTemplate) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("First", CARET_SHAPE);
    recognizer.addTemplate("Second", CARET_SHAPE);
    // The names are listed in the opposite order to the adding. "First" still wins the tie, so the
    // order of adding decides and not the order of this list.
    recognizer.activateTemplates({"Second", "First"});
    EXPECT_EQ(recognizer.recognize(V_SHAPE, "goldenSearch").name, "First");
}

TEST(GeometricRecognizer, SingleActiveTemplateNamesEveryStrokeWithAnExtent) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("Caret", CARET_SHAPE);
    recognizer.addTemplate("V", V_SHAPE);
    // V is loaded and would fit the stroke exactly, but it is not active. The answer is Caret with
    // a lower score, as no minimum score turns a poor match into "Unknown".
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
    // The fourth point blunts the tip and the ends are uneven, so the match has to tolerate a
    // sloppy drawing.
    EXPECT_EQ(recognizer.recognize({{0, 90}, {48, 0}, {55, 3}, {100, 100}}, "goldenSearch").name, "V");
    EXPECT_EQ(recognizer.recognize({{0, 0}, {52, 95}, {100, 5}}, "goldenSearch").name, "Caret");
}

// Flat strokes have no width or no height, and the last three cases have neither. The answer is
// "Unknown" with score 1.0, unlike the 0.0 given when no template is active, so callers must look
// at the name and not the score alone.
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
        const Outcome outcome = recognizeCapturingLog(recognizer, c.stroke);
        EXPECT_EQ(outcome.result.name, "Unknown");
        EXPECT_EQ(outcome.result.score, 1.0);
        EXPECT_EQ(outcome.logged, NO_MATCH_LOG);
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
        // The second activation replaces the first. If it added to it, V would still be active and
        // the set would not be empty.
        recognizer.activateTemplates(c.activated);
        EXPECT_TRUE(recognizer.getActiveTemplates().empty());
        const Outcome outcome = recognizeCapturingLog(recognizer, V_SHAPE);
        EXPECT_EQ(outcome.result.name, "Unknown");
        EXPECT_EQ(outcome.result.score, 0.0);
        EXPECT_EQ(outcome.logged, NO_TEMPLATES_LOG);
    }
}

TEST(GeometricRecognizer, ActivationCopiesEveryTemplateOfAListedNameInOrder) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.addTemplate("Caret", CARET_SHAPE);
    // A second template under the name V, with its tip at 40 instead of 50, so that the
    // comparisons below can tell the two apart.
    recognizer.addTemplate("V", {{0, 100}, {40, 0}, {100, 100}});
    recognizer.activateTemplates({"V"});
    ASSERT_EQ(recognizer.getActiveTemplates().size(), 2u);
    EXPECT_EQ(recognizer.getActiveTemplates()[0].points, recognizer.getTemplates()[0].points);
    // Active entry 1 is template 2, because the Caret between the two V templates is skipped.
    EXPECT_EQ(recognizer.getActiveTemplates()[1].points, recognizer.getTemplates()[2].points);
}

TEST(GeometricRecognizer, TemplatesWithoutTwoDistinctPointsAreRefused) {
    GeometricRecognizer recognizer;
    EXPECT_EQ(recognizer.addTemplate("Empty", {}), -1);
    EXPECT_EQ(recognizer.addTemplate("Dot", {{5, 5}, {5, 5}}), -1);
    // V gets 0 although two calls came before it, so refused templates take up no index.
    EXPECT_EQ(recognizer.addTemplate("V", V_SHAPE), 0);
    ASSERT_EQ(recognizer.getTemplates().size(), 1u);
    // V_SHAPE has three points; the template is stored resampled to 128.
    EXPECT_EQ(recognizer.getTemplates()[0].points.size(), 128u);
}

TEST(GeometricRecognizer, TwoPointResampleIsEvenlySpacedOnTheSegment) {
    GeometricRecognizer recognizer;
    // The segment spans 127 in x and 254 in y, and 128 points leave 127 gaps, so each step is
    // exactly 1 across and 2 up. Point 64, for example, belongs at (74, 148).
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
    // The input is 80 wide and 100 high, yet both sides must come out as 250: the path is
    // stretched to a square and does not keep its proportions.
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
    // The indicative angle runs from the first point to the centroid. For the V it starts near -45
    // degrees, from (0, 100) towards roughly (50, 50).
    EXPECT_NEAR(std::atan2(c.y - turned.front().y, c.x - turned.front().x), 0.0, 1e-12);
}

}  // namespace

namespace {

using DollarRecognizer::METHOD_BOUNDED_COSINE;

// Turns counterclockwise with y pointing up, so a quarter turn takes (1, 0) to (0, 1). A path that
// is not centred on the origin is moved as well as turned.
Path2D turnedAboutOrigin(const Path2D& points, double radians) {
    Path2D turned;
    for (const auto& p : points) {
        turned.push_back({p.x * std::cos(radians) - p.y * std::sin(radians),
                          p.x * std::sin(radians) + p.y * std::cos(radians)});
    }
    return turned;
}

TEST(RecognitionMethods, NamesAndShortFormsSelectAMethod) {
    const struct {
        const char* name;
        const char* method;  // null: unknown
    } cases[] = {
        {"goldenSearch", "goldenSearch"}, {"golden", "goldenSearch"}, {"boundedCosine", "boundedCosine"},
        {"cosine", "boundedCosine"},      {"Cosine", nullptr},        {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto method = DollarRecognizer::methodNamed(c.name);
        EXPECT_EQ(method.has_value(), c.method != nullptr);
        if (method) {
            EXPECT_EQ(*method, c.method);
        }
    }
}

TEST(RecognitionMethods, UnknownMethodLogsAndAnswersUnknown) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V"});
    // The stroke equals an active template, so only the method name can cause the "Unknown". The
    // log must hold this one error and no message about a missing match.
    const Outcome outcome = recognizeCapturingLog(recognizer, V_SHAPE, "fastest");
    EXPECT_EQ(outcome.result.name, "Unknown");
    EXPECT_EQ(outcome.result.score, 0.0);
    EXPECT_EQ(outcome.logged, std::vector<std::string>{"ERROR Unknown recognition method \"fastest\""});
}

TEST(BoundedCosine, OwnTemplateScoresOneAndTheNearestShapeWins) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("Caret", CARET_SHAPE);
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V", "Caret"});
    const Outcome own = recognizeCapturingLog(recognizer, V_SHAPE, METHOD_BOUNDED_COSINE);
    EXPECT_EQ(own.result.name, "V");
    // The best angle comes from a formula and not from probing, so an exact stroke reaches 1.0 up
    // to rounding.
    EXPECT_NEAR(own.result.score, 1.0, 1e-12);
    EXPECT_TRUE(own.logged.empty());
    EXPECT_EQ(recognizer.recognize({{0, 90}, {48, 0}, {55, 3}, {100, 100}}, METHOD_BOUNDED_COSINE).name, "V");
    EXPECT_EQ(recognizer.recognize({{0, 0}, {52, 95}, {100, 5}}, METHOD_BOUNDED_COSINE).name, "Caret");
}

TEST(BoundedCosine, TurnsBeyondTheBoundCostScore) {
    // A stroke turned within the bound matches its template fully; turned further, only as far as
    // the bound lets it turn back.
    GeometricRecognizer recognizer;
    // The vector holds x at even and y at odd indexes, which is why the loops below go in steps of
    // two and turn each pair as a point.
    const std::vector<double> v = recognizer.cosineVector(V_SHAPE);
    const double bound = recognizer.getCosineSettings().maxRotation;
    const struct {
        double turn;
        bool full;
    } cases[] = {{0.0, true}, {0.5 * bound, true}, {-0.9 * bound, true}, {1.5 * bound, false}, {-3.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        std::vector<double> turned;
        for (std::size_t i = 0; i < v.size(); i += 2) {
            turned.push_back(v[i] * std::cos(c.turn) - v[i + 1] * std::sin(c.turn));
            turned.push_back(v[i] * std::sin(c.turn) + v[i + 1] * std::cos(c.turn));
        }
        const double similarity = recognizer.cosineAtBestAngle(turned, v);
        if (c.full) {
            EXPECT_NEAR(similarity, 1.0, 1e-12);
        } else {
            // Turning back by the whole bound leaves |turn| - bound, and the similarity is the
            // cosine of that rest. A turn of 1.5 * bound leaves 0.5 * bound.
            EXPECT_NEAR(similarity, std::cos(std::fabs(c.turn) - bound), 1e-12);
        }
    }
}

TEST(BoundedCosine, ClosedFormEqualsTheBestOfAFineSearchOverTheBound) {
    GeometricRecognizer recognizer;
    const double bound = recognizer.getCosineSettings().maxRotation;
    const Path2D shapes[] = {
        V_SHAPE, CARET_SHAPE, {{0, 0}, {100, 30}, {20, 90}, {80, 100}}, {{0, 100}, {100, 0}}};
    for (const Path2D& stroke : shapes) {
        for (const Path2D& templatePath : shapes) {
            // The last shape is a line at -45 degrees. None of these turns lays it flat or upright
            // (-0.6 is about -34 degrees), so it keeps an extent in both directions.
            for (const double turn : {-0.6, -0.15, 0.0, 0.1, 0.4}) {
                const std::vector<double> s = recognizer.cosineVector(turnedAboutOrigin(stroke, turn));
                const std::vector<double> t = recognizer.cosineVector(templatePath);
                // Below any possible cosine, so the first angle tried always replaces it.
                double best = -2.0;
                // Tries 4001 angles including both ends, so a best angle cut off by the bound is
                // met exactly. A best angle in between is missed by at most bound / 4000, which
                // lowers the cosine by less than the 1e-6 allowed below even for a bound of half a
                // turn.
                for (int k = -2000; k <= 2000; ++k) {
                    const double angle = bound * k / 2000.0;
                    double dot = 0.0;
                    for (std::size_t i = 0; i < s.size(); i += 2) {
                        // Turns each point of the stroke by angle and adds its dot product with
                        // the matching template point.
                        dot += (s[i] * std::cos(angle) - s[i + 1] * std::sin(angle)) * t[i] +
                               (s[i] * std::sin(angle) + s[i + 1] * std::cos(angle)) * t[i + 1];
                    }
                    best = std::max(best, dot);
                }
                EXPECT_NEAR(recognizer.cosineAtBestAngle(s, t), best, 1e-6);
            }
        }
    }
}

TEST(BoundedCosine, StrokesWithoutExtentAreUnknownWithScoreZero) {
    GeometricRecognizer recognizer;
    recognizer.addTemplate("V", V_SHAPE);
    recognizer.activateTemplates({"V"});
    for (const Path2D& stroke : {Path2D{{0, 10}, {50, 10}, {100, 10}}, Path2D{{10, 0}, {10, 100}},
                                 Path2D{{7, 7}, {7, 7}}, Path2D{{3, 4}}, Path2D{}}) {
        const Outcome outcome = recognizeCapturingLog(recognizer, stroke, METHOD_BOUNDED_COSINE);
        EXPECT_EQ(outcome.result.name, "Unknown");
        // For such strokes this method answers 0.0, where golden section search answers 1.0; the
        // name and the log line are the same for both.
        EXPECT_EQ(outcome.result.score, 0.0);
        EXPECT_EQ(outcome.logged, NO_MATCH_LOG);
    }
}

}  // namespace
