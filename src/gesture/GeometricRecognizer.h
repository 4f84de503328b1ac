#pragma once

#include "gesture/GestureTemplate.h"
#include "gesture/Point2D.h"
#include "gesture/RecognitionResult.h"

#include <string>
#include <vector>

namespace DollarRecognizer {

// A unistroke template matcher after the $1 recognizer: every path is resampled to `pointCount`
// points, optionally turned to its indicative angle, scaled per axis to a `squareSize` square and
// centred on the origin; a stroke is then named after the active template with the smallest
// average point distance over a golden section search of rotation angles (in radians).
//
// Templates are added once and kept in order; `activateTemplates` picks the subset that takes part
// in recognition. No engine dependency; used only from one thread.
class GeometricRecognizer {
public:
    GeometricRecognizer();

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

    // Names the nearest active template. `method` selects the matching mode; golden section search
    // ("goldenSearch") is the only one. Prints one diagnostic line on standard output and answers
    // ("Unknown", 0.0) when no template is active, ("Unknown", 1.0) when no distance is comparable
    // (a stroke of zero length, zero width or zero height). Ties go to the earlier template.
    RecognitionResult recognize(Path2D points, const std::string& method);

    Path2D normalizePath(Path2D points) const;
    Path2D resample(Path2D points) const;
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

    double halfDiagonal = HALF_DIAGONAL;
    double angleRange = ANGLE_RANGE;
    double anglePrecision = ANGLE_PRECISION;
    double goldenRatio = GOLDEN_RATIO;
    int pointCount = POINT_COUNT;
    int squareSize = SQUARE_SIZE;
    bool rotationInvariant = false;

    std::vector<GestureTemplate> templates;
    std::vector<GestureTemplate> activeTemplates;
};

}  // namespace DollarRecognizer
