#pragma once

#include "gesture/GestureTemplate.h"
#include "gesture/Point2D.h"
#include "gesture/RecognitionResult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace DollarRecognizer {

// The matching methods `recognize` takes by name.
inline constexpr const char* METHOD_GOLDEN_SEARCH = "goldenSearch";
inline constexpr const char* METHOD_BOUNDED_COSINE = "boundedCosine";

// The method a name stands for: either method name, or its short form "golden" / "cosine".
// Unknown names give nothing.
std::optional<std::string> methodNamed(const std::string& name);

// Settings of the bounded cosine method, fixed at construction (they shape the stored templates).
// The defaults were the most accurate of 8-64 points and 0-180 degrees on habit-varied synthetic
// strokes drawn apart from the template set (tools/gesture/GestureStudy.cpp --sweep).
struct CosineSettings {
    // Points each path is resampled to before it becomes a unit vector.
    int pointCount = 12;
    // The largest turn, either way, the matching may give a stroke (radians).
    double maxRotation = 0.1745329251994330;  // 10 degrees
};

// A unistroke template matcher with two methods, chosen by name in `recognize`:
// - "goldenSearch", after the $1 recognizer: every path is resampled to `pointCount` points,
//   optionally turned to its indicative angle, scaled per axis to a `squareSize` square and centred
//   on the origin; a stroke is named after the active template with the smallest average point
//   distance over a golden section search of rotation angles (in radians).
// - "boundedCosine": every path is resampled to CosineSettings::pointCount points, normalized the
//   same way, and read as one unit vector; a stroke is named after the active template of the
//   greatest cosine similarity, each template at the stroke's best turn within
//   +-CosineSettings::maxRotation, found in closed form.
//
// Templates are added once and kept in order; `activateTemplates` picks the subset that takes part
// in recognition. Diagnostics go to the engine log; used only from one thread.
class GeometricRecognizer {
public:
    explicit GeometricRecognizer(CosineSettings cosine = {});

    // Sets `rotationInvariant` and the half-width of the rotation search (45 when true, 15 when
    // false). Templates already added keep the normalization they received.
    void setRotationInvariance(bool ignoreRotation);

    // Normalizes `points` and appends a template with that name; it is not activated. Returns 0, or
    // -1 without adding anything when the path has fewer than two distinct points (the normalization
    // cannot resample such a path).
    int addTemplate(const std::string& name, Path2D points);
    // Rebuilds the active set: a copy of every template, in order, whose name is listed.
    void activateTemplates(const std::vector<std::string>& templateNames);
    // True when some entry equals `name` exactly (case-sensitive).
    static bool inTemplates(const std::string& name, const std::vector<std::string>& templateNames);

    // Names the nearest active template by `method` (a name methodNamed knows). Logs one line and
    // answers ("Unknown", 0.0) when no template is active or the method is unknown. When no distance
    // is comparable (a stroke of zero length, zero width or zero height) it logs one line and answers
    // "Unknown" with score 1.0 (golden search) or 0.0 (cosine). Ties go to the earlier template.
    // Scores: golden search 1 - distance / HALF_DIAGONAL; cosine the similarity (1.0 is the same
    // shape, 0 or less nothing alike).
    RecognitionResult recognize(Path2D points, const std::string& method);

    Path2D normalizePath(Path2D points) const;
    Path2D resample(Path2D points) const;
    // The same resampling to any number of points (at least 2).
    static Path2D resampleTo(Path2D points, int count);
    Path2D rotateToZero(Path2D points) const;
    // Turns the points by `radians` about their centroid.
    Path2D rotateBy(Path2D points, double radians) const;
    Path2D scaleToSquare(Path2D points) const;
    Path2D translateToOrigin(Path2D points) const;

    static BoundingRect boundingBox(const Path2D& points);
    static Point2D centroid(const Path2D& points);
    static double getDistance(const Point2D& p1, const Point2D& p2);
    static double pathLength(const Path2D& points);
    // Average distance of corresponding points; the count of `pts1` governs.
    static double pathDistance(const Path2D& pts1, const Path2D& pts2);
    double distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate, double radians) const;
    double distanceAtBestAngle(const Path2D& points, const GestureTemplate& aTemplate) const;

    const std::vector<GestureTemplate>& getTemplates() const { return templates; }
    const std::vector<GestureTemplate>& getActiveTemplates() const { return activeTemplates; }
    const CosineSettings& getCosineSettings() const { return cosine; }

    // The unit vector the cosine method compares: resampled, normalized, centred, then x0 y0 x1 y1 ...
    // scaled to length 1 (NaN entries for a path of zero length, width or height).
    std::vector<double> cosineVector(Path2D points) const;
    // The greatest cosine similarity of two such vectors over turns within +-maxRotation of `points`.
    double cosineAtBestAngle(const std::vector<double>& points,
                             const std::vector<double>& templateVector) const;

    static constexpr double HALF_DIAGONAL = 176.7766952966369;
    static constexpr double ANGLE_RANGE = 15.0;
    static constexpr double ANGLE_RANGE_ROTATION_INVARIANT = 45.0;
    static constexpr double ANGLE_PRECISION = 2.0;
    static constexpr double GOLDEN_RATIO = 0.6180339887498949;
    static constexpr int POINT_COUNT = 128;
    static constexpr int SQUARE_SIZE = 250;

private:
    // distanceAtAngle and distanceAtBestAngle with the candidate's centroid computed once by the
    // caller: they rotate and measure in one pass, with no allocation.
    static double rotatedPathDistance(const Path2D& points, const Point2D& pointsCentroid,
                                      const Path2D& templatePoints, double radians);
    double bestAngleDistance(const Path2D& points, const Point2D& pointsCentroid,
                             const Path2D& templatePoints) const;
    RecognitionResult recognizeByGoldenSearch(Path2D points) const;
    RecognitionResult recognizeByBoundedCosine(Path2D points) const;

    double halfDiagonal = HALF_DIAGONAL;
    double angleRange = ANGLE_RANGE;
    double anglePrecision = ANGLE_PRECISION;
    double goldenRatio = GOLDEN_RATIO;
    int pointCount = POINT_COUNT;
    int squareSize = SQUARE_SIZE;
    bool rotationInvariant = false;
    CosineSettings cosine;
    double cosMaxRotation;
    double sinMaxRotation;

    std::vector<GestureTemplate> templates;
    std::vector<GestureTemplate> activeTemplates;
    // The cosine vector of each template, and of each active one, in the same order as above.
    std::vector<std::vector<double>> cosineVectors;
    std::vector<std::vector<double>> activeCosineVectors;
};

}  // namespace DollarRecognizer
