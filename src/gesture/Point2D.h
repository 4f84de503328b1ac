#pragma once

#include <vector>

namespace DollarRecognizer {

// One point of a stroke, in whatever coordinate system the caller uses.
struct Point2D {
    double x = 0.0;
    double y = 0.0;

    Point2D() = default;
    Point2D(double xValue, double yValue) : x(xValue), y(yValue) {}

    bool operator==(const Point2D&) const = default;
};

// An ordered list of points: one stroke or one template path.
using Path2D = std::vector<Point2D>;

// Axis-aligned extent of a path.
struct BoundingRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

}  // namespace DollarRecognizer
