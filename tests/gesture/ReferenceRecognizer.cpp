/*
 * A plain form of the $1 unistroke recognizer that serves as the yardstick for the production one.
 * Templates and strokes pass through the same normalization: 128 evenly spaced points, a square
 * box, the centroid at the origin. Recognition then looks for the rotation that brings the stroke
 * closest to each template and answers with the nearest. Results are compared bit for bit, so even
 * an algebraically neutral rewrite of the arithmetic can matter.
 */
#include "ReferenceRecognizer.h"

#include <cmath>
#include <limits>

namespace gesture_test {

namespace {

using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;

constexpr int N = 128;
constexpr double SQUARE = 250.0;
// Half the diagonal of the square, 250 * sqrt(2) / 2, so it has to change along with SQUARE.
constexpr double HALF_DIAGONAL = 176.7766952966369;
constexpr double PHI = 0.6180339887498949;
constexpr double RANGE = 15.0;
constexpr double PRECISION = 2.0;

double distance(Point2D a, Point2D b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

double pathLength(Path2D points) {
    double length = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += distance(points[i - 1], points[i]);
    }
    return length;
}

Point2D centroid(Path2D points) {
    double x = 0.0, y = 0.0;
    for (Point2D p : points) {
        x += p.x;
        y += p.y;
    }
    return {x / static_cast<double>(points.size()), y / static_cast<double>(points.size())};
}

// Needs at least one point. Works on its own copy because it inserts points while walking.
Path2D resample(Path2D points) {
    const double interval = pathLength(points) / (N - 1);
    double accumulated = 0.0;
    Path2D output{points[0]};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double d = distance(points[i - 1], points[i]);
        if (accumulated + d >= interval) {
            // Places a point where the walked length reaches the interval. With an interval of 10,
            // 4 already walked and a segment of 12, the factor is 6 / 12, half way along.
            Point2D q{points[i - 1].x + ((interval - accumulated) / d) * (points[i].x - points[i - 1].x),
                      points[i - 1].y + ((interval - accumulated) / d) * (points[i].y - points[i - 1].y)};
            output.push_back(q);
            // The new point becomes the start of the next segment, so a long segment is cut again
            // and again.
            points.insert(points.begin() + static_cast<std::ptrdiff_t>(i), q);
            accumulated = 0.0;
        } else {
            accumulated += d;
        }
    }
    // Rounding can leave the last step just short of the interval and the output one point short;
    // the end of the stroke fills the gap.
    if (output.size() == N - 1) {
        output.push_back(points.back());
    }
    return output;
}

Path2D rotateBy(Path2D points, double theta) {
    const Point2D c = centroid(points);
    Path2D rotated;
    for (Point2D p : points) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        rotated.push_back({dx * std::cos(theta) - dy * std::sin(theta) + c.x,
                           dx * std::sin(theta) + dy * std::cos(theta) + c.y});
    }
    return rotated;
}

Path2D scaleToSquare(Path2D points) {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    // Negated max, because min() of a floating-point type is its smallest positive value, not its
    // lowest.
    double maxX = -std::numeric_limits<double>::max(), maxY = maxX;
    for (Point2D p : points) {
        if (p.x < minX)
            minX = p.x;
        if (p.y < minY)
            minY = p.y;
        if (p.x > maxX)
            maxX = p.x;
        if (p.y > maxY)
            maxY = p.y;
    }
    Path2D scaled;
    for (Point2D p : points) {
        // Each axis has its own factor, so proportions are lost: a box of 100 by 50 is stretched
        // by 2.5 and 5.
        scaled.push_back({p.x * (SQUARE / (maxX - minX)), (SQUARE / (maxY - minY)) * p.y});
    }
    return scaled;
}

Path2D translateToOrigin(Path2D points) {
    const Point2D c = centroid(points);
    Path2D moved;
    for (Point2D p : points) {
        moved.push_back({p.x - c.x, p.y - c.y});
    }
    return moved;
}

Path2D normalize(Path2D points) {
    // Resampling goes first, so the spacing is even along the stroke as drawn and not along the
    // stretched one.
    return translateToOrigin(scaleToSquare(resample(points)));
}

// Pairs points by index, so b needs at least as many points as a.
double pathDistance(Path2D a, Path2D b) {
    double total = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        total += distance(a[i], b[i]);
    }
    return total / static_cast<double>(a.size());
}

double distanceAtAngle(Path2D points, Path2D templatePoints, double theta) {
    return pathDistance(rotateBy(points, theta), templatePoints);
}

// Golden section search. The interval starts 30 wide and shrinks by 0.618 per round, so six rounds
// bring it to about 1.67, below PRECISION. The first probes are at about -3.54 and 3.54.
double distanceAtBestAngle(Path2D points, Path2D templatePoints) {
    double a = -RANGE, b = RANGE;
    double x1 = PHI * a + (1.0 - PHI) * b;
    double f1 = distanceAtAngle(points, templatePoints, x1);
    double x2 = (1.0 - PHI) * a + PHI * b;
    double f2 = distanceAtAngle(points, templatePoints, x2);
    while (std::fabs(b - a) > PRECISION) {
        // The smaller value decides which end is cut off. The surviving probe lies exactly where
        // the next round needs one, so each round costs a single new distance.
        if (f1 < f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = PHI * a + (1.0 - PHI) * b;
            f1 = distanceAtAngle(points, templatePoints, x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = (1.0 - PHI) * a + PHI * b;
            f2 = distanceAtAngle(points, templatePoints, x2);
        }
    }
    return f1 > f2 ? f2 : f1;
}

}  // namespace

void ReferenceRecognizer::addTemplate(const std::string& name, const Path2D& points) {
    templates_.push_back({name, normalize(points)});
}

DollarRecognizer::RecognitionResult ReferenceRecognizer::recognize(Path2D points) const {
    if (templates_.empty()) {
        return {"Unknown", 0.0};
    }
    points = normalize(points);
    double best = std::numeric_limits<double>::max();
    int bestIndex = -1;
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        const double d = distanceAtBestAngle(points, templates_[i].points);
        // Strictly less, so the template added first wins a tie. A NaN distance never passes.
        if (d < best) {
            best = d;
            bestIndex = static_cast<int>(i);
        }
    }
    // Reached when no distance compared as smaller, as for a stroke without height: scaling gives
    // infinity, centring turns it into NaN.
    if (bestIndex == -1) {
        return {"Unknown", 1.0};
    }
    // A perfect match scores 1.0, and an average distance of 88.39 about 0.5; beyond HALF_DIAGONAL
    // the score is negative.
    return {templates_[static_cast<std::size_t>(bestIndex)].name, 1.0 - best / HALF_DIAGONAL};
}

}  // namespace gesture_test
