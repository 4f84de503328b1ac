#include "gesture/GeometricRecognizer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

namespace DollarRecognizer {

namespace {

// The rotation of one point about `c`, written once so rotateBy and the matching loop agree to the bit.
inline Point2D rotatePoint(const Point2D& p, const Point2D& c, double cosTheta, double sinTheta) {
    const double dx = p.x - c.x;
    const double dy = p.y - c.y;
    return {dx * cosTheta - dy * sinTheta + c.x, dx * sinTheta + dy * cosTheta + c.y};
}

}  // namespace

GeometricRecognizer::GeometricRecognizer() {
    setRotationInvariance(false);
}

void GeometricRecognizer::setRotationInvariance(bool ignoreRotation) {
    rotationInvariant = ignoreRotation;
    angleRange = ignoreRotation ? ANGLE_RANGE_ROTATION_INVARIANT : ANGLE_RANGE;
}

int GeometricRecognizer::addTemplate(const std::string& name, Path2D points) {
    if (!hasTwoDistinctPoints(points)) {
        return -1;
    }
    templates.emplace_back(name, normalizePath(std::move(points)));
    return 0;
}

void GeometricRecognizer::activateTemplates(const std::vector<std::string>& templateNames) {
    activeTemplates.clear();
    for (const GestureTemplate& aTemplate : templates) {
        if (inTemplates(aTemplate.name, templateNames)) {
            activeTemplates.push_back(aTemplate);
        }
    }
}

bool GeometricRecognizer::inTemplates(const std::string& name,
                                      const std::vector<std::string>& templateNames) {
    return std::find(templateNames.begin(), templateNames.end(), name) != templateNames.end();
}

RecognitionResult GeometricRecognizer::recognize(Path2D points, const std::string& /*method*/) {
    if (activeTemplates.empty()) {
        std::cout << "No templates loaded so no symbols to match." << std::endl;
        return {"Unknown", 0.0};
    }
    const Path2D candidate = normalizePath(std::move(points));
    const Point2D candidateCentroid = centroid(candidate);

    double best = std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (int i = 0; i < static_cast<int>(activeTemplates.size()); ++i) {
        const double distance = bestAngleDistance(candidate, candidateCentroid, activeTemplates[i].points);
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    if (bestIndex == -1) {
        std::cout << "Couldn't find a good match." << std::endl;
        return {"Unknown", 1.0};
    }
    return {activeTemplates[bestIndex].name, 1.0 - best / halfDiagonal};
}

Path2D GeometricRecognizer::normalizePath(Path2D points) const {
    points = resample(std::move(points));
    if (rotationInvariant) {
        points = rotateToZero(std::move(points));
    }
    points = scaleToSquare(std::move(points));
    return translateToOrigin(std::move(points));
}

Path2D GeometricRecognizer::resample(Path2D points) const {
    Path2D output;
    if (points.empty()) {
        return output;
    }
    const double interval = pathLength(points) / (pointCount - 1);
    double accumulated = 0.0;
    output.reserve(pointCount);
    output.push_back(points.front());
    // Each new point is measured from as if it had been inserted into the input before point i;
    // keeping it in `previous` gives the same arithmetic without shifting the input list.
    Point2D previous = points.front();
    std::size_t i = 1;
    // The cap only stops a path whose steps vanish below the coordinates' precision from looping
    // forever; a resampled path never exceeds pointCount points otherwise.
    while (i < points.size() && static_cast<int>(output.size()) < pointCount) {
        const Point2D& current = points[i];
        const double d = getDistance(previous, current);
        if (accumulated + d >= interval) {
            const double t = (interval - accumulated) / d;
            const Point2D q{previous.x + t * (current.x - previous.x),
                            previous.y + t * (current.y - previous.y)};
            output.push_back(q);
            previous = q;
            accumulated = 0.0;
        } else {
            accumulated += d;
            previous = current;
            ++i;
        }
    }
    if (static_cast<int>(output.size()) == pointCount - 1) {
        output.push_back(points.back());
    }
    return output;
}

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

double GeometricRecognizer::bestAngleDistance(const Path2D& points, const Point2D& pointsCentroid,
                                              const Path2D& templatePoints) const {
    const double phi = goldenRatio;
    double a = -angleRange;
    double b = angleRange;
    double x1 = phi * a + (1.0 - phi) * b;
    double f1 = rotatedPathDistance(points, pointsCentroid, templatePoints, x1);
    double x2 = (1.0 - phi) * a + phi * b;
    double f2 = rotatedPathDistance(points, pointsCentroid, templatePoints, x2);
    while (std::fabs(b - a) > anglePrecision) {
        if (f1 < f2) {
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
    return f1 > f2 ? f2 : f1;
}

}  // namespace DollarRecognizer
