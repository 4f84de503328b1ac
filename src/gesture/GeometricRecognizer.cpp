/*
 * Names a stroke by comparing it with stored templates, either by the mean distance between paired
 * points or by the cosine between unit vectors. Each template is prepared in both forms when it is
 * added, and the stroke goes through the same preparation before it is compared. Matching looks
 * only at the active lists, so templates must be added and then activated before recognize can
 * name anything. The rotation setting shapes the preparation of templates and strokes alike and
 * has to be the same for both.
 */
#include "gesture/GeometricRecognizer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace DollarRecognizer {

namespace {

// The rotation of one point about `c`, written once so rotateBy and the matching loop agree to the bit.
inline Point2D rotatePoint(const Point2D& p, const Point2D& c, double cosTheta, double sinTheta) {
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return {dx * cosTheta - dy * sinTheta + c.x, dx * sinTheta + dy * cosTheta + c.y};
}

const char* const NO_TEMPLATES_LINE = "No templates loaded so no symbols to match.";
const char* const NO_MATCH_LINE = "Couldn't find a good match.";

}  // namespace

// Maps a full or short method name to the constant that recognize compares with; an unknown name
// gives nullopt, so the caller can choose how to report it.
std::optional<std::string> methodNamed(const std::string& name) {
    if (name == METHOD_GOLDEN_SEARCH || name == "golden") {
        return METHOD_GOLDEN_SEARCH;
    }
    if (name == METHOD_BOUNDED_COSINE || name == "cosine") {
        return METHOD_BOUNDED_COSINE;
    }
    return std::nullopt;
}

// The sine and cosine of the rotation bound are worked out once because cosineAtBestAngle may need
// them for each template of each stroke.
GeometricRecognizer::GeometricRecognizer(CosineSettings cosineSettings)
    : cosine(cosineSettings),
      cosMaxRotation(std::cos(cosineSettings.maxRotation)),
      sinMaxRotation(std::sin(cosineSettings.maxRotation)) {
    setRotationInvariance(false);
}

// Templates already stored are not prepared again, so choose the setting before adding them. The
// angle range matters to the golden search only; the cosine method keeps its own bound.
void GeometricRecognizer::setRotationInvariance(bool ignoreRotation) {
    rotationInvariant = ignoreRotation;
    angleRange = ignoreRotation ? ANGLE_RANGE_ROTATION_INVARIANT : ANGLE_RANGE;
}

// Returns -1 and stores nothing for a path without two distinct points, which has no length to
// resample. A name may be added more than once, each time as a further template, and a new
// template takes no part in matching until activateTemplates runs.
int GeometricRecognizer::addTemplate(const std::string& name, Path2D points) {
    if (!hasTwoDistinctPoints(points)) {
        return -1;
    }
    // The vector is built from a copy, so this must come before the points are moved away below.
    // Both lists grow together: index i means the same template in each.
    cosineVectors.push_back(cosineVector(points));
    templates.emplace_back(name, normalizePath(std::move(points)));
    return 0;
}

// Rebuilds both active lists as copies in the same order, because the cosine search finds an index
// in one and reads the name from the other. Names without a template are ignored, and if none
// fits, recognize answers UNKNOWN_RESULT.
void GeometricRecognizer::activateTemplates(const std::vector<std::string>& templateNames) {
    activeTemplates.clear();
    activeCosineVectors.clear();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (inTemplates(templates[i].name, templateNames)) {
            activeTemplates.push_back(templates[i]);
            activeCosineVectors.push_back(cosineVectors[i]);
        }
    }
}

bool GeometricRecognizer::inTemplates(const std::string& name,
                                      const std::vector<std::string>& templateNames) {
    return std::find(templateNames.begin(), templateNames.end(), name) != templateNames.end();
}

RecognitionResult GeometricRecognizer::recognize(Path2D points, const std::string& method) {
    if (activeTemplates.empty()) {
        engine::logWarning(NO_TEMPLATES_LINE);
        return {UNKNOWN_RESULT, 0.0};
    }
    if (method == METHOD_GOLDEN_SEARCH) {
        return recognizeByGoldenSearch(std::move(points));
    }
    if (method == METHOD_BOUNDED_COSINE) {
        return recognizeByBoundedCosine(std::move(points));
    }
    engine::logError("Unknown recognition method \"" + method + "\"");
    return {UNKNOWN_RESULT, 0.0};
}

RecognitionResult GeometricRecognizer::recognizeByGoldenSearch(Path2D points) const {
    const Path2D candidate = normalizePath(std::move(points));
    // The centre is the same for every template and angle, so it is computed once here and passed
    // down.
    const Point2D candidateCentroid = centroid(candidate);

    double best = std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (int i = 0; i < static_cast<int>(activeTemplates.size()); ++i) {
        const double distance = bestAngleDistance(candidate, candidateCentroid, activeTemplates[i].points);
        // A NaN distance fails this comparison, so templates that can't be compared are passed
        // over. On a tie the earlier template stays.
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    if (bestIndex == -1) {
        engine::logInfo(NO_MATCH_LINE);
        return {UNKNOWN_RESULT, 1.0};
    }
    // A perfect fit scores 1, a mean distance of half of halfDiagonal scores 0.5, and one beyond
    // halfDiagonal goes below 0.
    return {activeTemplates[bestIndex].name, 1.0 - best / halfDiagonal};
}

RecognitionResult GeometricRecognizer::recognizeByBoundedCosine(Path2D points) const {
    const std::vector<double> candidate = cosineVector(std::move(points));
    // NaN similarities never compare greater, so an incomparable stroke keeps bestIndex at -1.
    double best = -std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (int i = 0; i < static_cast<int>(activeCosineVectors.size()); ++i) {
        const double similarity = cosineAtBestAngle(candidate, activeCosineVectors[i]);
        if (similarity > best) {
            best = similarity;
            bestIndex = i;
        }
    }
    if (bestIndex == -1) {
        engine::logInfo(NO_MATCH_LINE);
        return {UNKNOWN_RESULT, 0.0};
    }
    return {activeTemplates[bestIndex].name, best};
}

// Lays the prepared points out as x, y, x, y and divides by the overall length, so that the dot
// product of two such vectors is their cosine. Points (3, 4) and (-3, -4) have squares adding up
// to 50, so each coordinate is divided by about 7.07.
std::vector<double> GeometricRecognizer::cosineVector(Path2D points) const {
    points = resampleTo(std::move(points), cosine.pointCount);
    if (rotationInvariant) {
        points = rotateToZero(std::move(points));
    }
    // Centring is needed because cosineAtBestAngle turns the stroke about the origin.
    points = translateToOrigin(scaleToSquare(std::move(points)));
    double squares = 0.0;
    for (const Point2D& p : points) {
        squares += p.x * p.x + p.y * p.y;
    }
    const double length = std::sqrt(squares);
    std::vector<double> vector;
    vector.reserve(2 * points.size());
    for (const Point2D& p : points) {
        vector.push_back(p.x / length);
        vector.push_back(p.y / length);
    }
    return vector;
}

double GeometricRecognizer::cosineAtBestAngle(const std::vector<double>& points,
                                              const std::vector<double>& templateVector) const {
    // A stroke of another length, such as an empty one, has no partner for each coordinate.
    if (templateVector.size() != points.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Turning the stroke by t gives the similarity a cos t + b sin t = r cos(t - best): one peak, at
    // best = atan2(b, a). Within the bound the peak is there, or else at the nearer end of the bound.
    double a = 0.0;
    double b = 0.0;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        a += points[i] * templateVector[i] + points[i + 1] * templateVector[i + 1];
        // This is the cross product, which carries the direction of the turn. For the single point
        // (1, 0) against (0, 1), a is 0 and b is 1, so the best turn is 90 degrees.
        b += points[i] * templateVector[i + 1] - points[i + 1] * templateVector[i];
    }
    const double bestTurn = std::atan2(b, a);
    if (std::fabs(bestTurn) <= cosine.maxRotation) {
        // At the peak the cosine of the turn is a / r and the sine b / r, which makes the
        // similarity r itself.
        return std::sqrt(a * a + b * b);
    }
    // The sign of the best turn picks the end of the bound. In the example above, a bound of 30
    // degrees would give 0 * cos 30 + 1 * sin 30 = 0.5.
    return a * cosMaxRotation + b * std::copysign(sinMaxRotation, bestTurn);
}

// Turning comes before scaling because the box is measured on the turned shape; the other way
// round, the result would no longer fill the square.
Path2D GeometricRecognizer::normalizePath(Path2D points) const {
    points = resample(std::move(points));
    if (rotationInvariant) {
        points = rotateToZero(std::move(points));
    }
    points = scaleToSquare(std::move(points));
    return translateToOrigin(std::move(points));
}

Path2D GeometricRecognizer::resample(Path2D points) const {
    return resampleTo(std::move(points), pointCount);
}

// Spreads count points evenly along the path, whatever the drawing speed was. The count must be at
// least 2, as the interval divides by count - 1. A line from (0, 0) to (10, 0) with a count of 5
// has an interval of 2.5 and gives x = 0, 2.5, 5, 7.5 and 10.
Path2D GeometricRecognizer::resampleTo(Path2D points, int count) {
    Path2D output;
    if (points.empty()) {
        return output;
    }
    const double interval = pathLength(points) / (count - 1);
    double accumulated = 0.0;
    output.reserve(count);
    output.push_back(points.front());
    // Each new point is measured from as if it had been inserted into the input before point i;
    // keeping it in `previous` gives the same arithmetic without shifting the input list.
    Point2D previous = points.front();
    std::size_t i = 1;
    // The cap only stops a path whose steps vanish below the coordinates' precision from looping
    // forever; a resampled path never exceeds count points otherwise.
    while (i < points.size() && static_cast<int>(output.size()) < count) {
        const Point2D& current = points[i];
        const double d = getDistance(previous, current);
        if (accumulated + d >= interval) {
            // The share of this piece still needed to fill the interval: with an interval of 5, 2
            // already walked and a piece of length 6, t is 0.5.
            const double t = (interval - accumulated) / d;
            const Point2D q{previous.x + t * (current.x - previous.x),
                            previous.y + t * (current.y - previous.y)};
            output.push_back(q);
            // The index does not advance here, so one long piece can yield several points.
            previous = q;
            accumulated = 0.0;
        } else {
            accumulated += d;
            previous = current;
            ++i;
        }
    }
    // Rounding can leave the walk just short of the last interval; the path's own end then fills
    // the missing place.
    if (static_cast<int>(output.size()) == count - 1) {
        output.push_back(points.back());
    }
    return output;
}

// Turns the path about its centre until the centre lies straight to the right of the first point.
// With the first point at (0, 0) and the centre at (1, 1) the angle is 45 degrees, so the path
// turns by -45. Needs at least one point.
Path2D GeometricRecognizer::rotateToZero(Path2D points) const {
    const Point2D c = centroid(points);
    const double indicativeAngle = std::atan2(c.y - points.front().y, c.x - points.front().x);
    return rotateBy(std::move(points), -indicativeAngle);
}

Path2D GeometricRecognizer::rotateBy(Path2D points, double radians) const {
    const Point2D c = centroid(points);
    const double cosTheta = std::cos(radians);
    const double sinTheta = std::sin(radians);
    for (Point2D& p : points) {
        p = rotatePoint(p, c, cosTheta, sinTheta);
    }
    return points;
}

// Each axis has its own factor, so the proportions of the stroke are lost: a box of 50 by 100 has
// its x stretched twice as much as its y.
Path2D GeometricRecognizer::scaleToSquare(Path2D points) const {
    const BoundingRect box = boundingBox(points);
    const double size = static_cast<double>(squareSize);
    for (Point2D& p : points) {
        p.x = p.x * (size / box.width);
        p.y = (size / box.height) * p.y;
    }
    return points;
}

Path2D GeometricRecognizer::translateToOrigin(Path2D points) const {
    const Point2D c = centroid(points);
    for (Point2D& p : points) {
        p.x -= c.x;
        p.y -= c.y;
    }
    return points;
}

BoundingRect GeometricRecognizer::boundingBox(const Path2D& points) {
    // The limits start reversed, so the first point replaces all four.
    double minX = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();
    for (const Point2D& p : points) {
        if (p.x < minX)
            minX = p.x;
        if (p.x > maxX)
            maxX = p.x;
        if (p.y < minY)
            minY = p.y;
        if (p.y > maxY)
            maxY = p.y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Point2D GeometricRecognizer::centroid(const Path2D& points) {
    double x = 0.0;
    double y = 0.0;
    for (const Point2D& p : points) {
        x += p.x;
        y += p.y;
    }
    // An empty path divides zero by zero here and gets NaN coordinates.
    const double count = static_cast<double>(points.size());
    return {x / count, y / count};
}

double GeometricRecognizer::getDistance(const Point2D& p1, const Point2D& p2) {
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    return std::sqrt(dx * dx + dy * dy);
}

double GeometricRecognizer::pathLength(const Path2D& points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += getDistance(points[i - 1], points[i]);
    }
    return length;
}

// The mean distance between points of equal index. A longer second path is accepted and its extra
// points are ignored, so swapping the arguments can change the answer.
double GeometricRecognizer::pathDistance(const Path2D& pts1, const Path2D& pts2) {
    if (pts2.size() < pts1.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double distance = 0.0;
    for (std::size_t i = 0; i < pts1.size(); ++i) {
        distance += getDistance(pts1[i], pts2[i]);
    }
    return distance / static_cast<double>(pts1.size());
}

double GeometricRecognizer::distanceAtAngle(const Path2D& points, const GestureTemplate& aTemplate,
                                            double radians) const {
    return rotatedPathDistance(points, centroid(points), aTemplate.points, radians);
}

double GeometricRecognizer::distanceAtBestAngle(const Path2D& points,
                                                const GestureTemplate& aTemplate) const {
    return bestAngleDistance(points, centroid(points), aTemplate.points);
}

// Gives the mean distance after a turn without building the turned path, since the search calls it
// for many angles. The centre must be that of the same points.
double GeometricRecognizer::rotatedPathDistance(const Path2D& points, const Point2D& pointsCentroid,
                                                const Path2D& templatePoints, double radians) {
    // A template shorter than the candidate has no partner for some points: not comparable.
    if (templatePoints.size() < points.size()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double cosTheta = std::cos(radians);
    const double sinTheta = std::sin(radians);
    double distance = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        distance +=
            getDistance(rotatePoint(points[i], pointsCentroid, cosTheta, sinTheta), templatePoints[i]);
    }
    return distance / static_cast<double>(points.size());
}

// Golden section search for the smallest distance between -angleRange and angleRange. It narrows
// in on one valley, so it relies on the distance having a single low point in that range.
double GeometricRecognizer::bestAngleDistance(const Path2D& points, const Point2D& pointsCentroid,
                                              const Path2D& templatePoints) const {
    const double phi = goldenRatio;
    double a = -angleRange;
    double b = angleRange;
    // The two probes mirror each other in the range: with phi near 0.618, a range from -1 to 1 is
    // probed at about -0.236 and 0.236.
    double x1 = phi * a + (1.0 - phi) * b;
    double f1 = rotatedPathDistance(points, pointsCentroid, templatePoints, x1);
    double x2 = (1.0 - phi) * a + phi * b;
    double f2 = rotatedPathDistance(points, pointsCentroid, templatePoints, x2);
    while (std::fabs(b - a) > anglePrecision) {
        if (f1 < f2) {
            // The low point lies left of x2, so the range ends there and the old x1 serves as the
            // new x2, which saves a measurement. In the example the range becomes -1 to 0.236 and
            // the new x1 is about -0.528. This fits only while phi * phi equals 1 - phi.
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = phi * a + (1.0 - phi) * b;
            f1 = rotatedPathDistance(points, pointsCentroid, templatePoints, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - phi) * a + phi * b;
            f2 = rotatedPathDistance(points, pointsCentroid, templatePoints, x2);
        }
    }
    // NaN distances take the else branch each time, so the loop still ends and NaN is returned for
    // the caller to pass over.
    return f1 > f2 ? f2 : f1;
}

}  // namespace DollarRecognizer
