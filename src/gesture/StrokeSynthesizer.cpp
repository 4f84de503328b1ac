#include "gesture/StrokeSynthesizer.h"

#include "gesture/DrawingHabits.h"
#include "gesture/SymbolShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace com::kolta {

namespace {

using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;

constexpr double TOUCH_SAMPLE_RATE = 60.0;

// Box-Muller transform: two uniform draws make one value of mean 0 and deviation 1. Taking 1 -
// randomUnit moves the range to (0, 1], so the logarithm never sees 0.
double gaussian(std::mt19937& rng) {
    const double u1 = 1.0 - randomUnit(rng);
    const double u2 = randomUnit(rng);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

// t is not limited to 0..1: t = 2 gives the mirror image of a across b, which catmullRomCurve uses
// for its end points.
Point2D lerp(const Point2D& a, const Point2D& b, double t) {
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double distance(const Point2D& a, const Point2D& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Waypoints nudged and stretched a little, as no two hands draw the same proportions.
Path2D unevenWaypoints(const Path2D& waypoints, std::mt19937& rng) {
    const double stretchX = randomBetween(rng, 0.85, 1.15);
    const double stretchY = randomBetween(rng, 0.85, 1.15);
    Path2D result;
    for (const Point2D& w : waypoints) {
        // One draw per statement, as the arguments of a call have no fixed order (g++ and clang
        // differ). The nudge of y comes first: the stored templates and reference runs were drawn so.
        const double nudgeY = randomBetween(rng, -0.04, 0.04);
        const double nudgeX = randomBetween(rng, -0.04, 0.04);
        result.emplace_back((w.x + nudgeX) * stretchX, (w.y + nudgeY) * stretchY);
    }
    return result;
}

Point2D turned(const Point2D& direction, double radians) {
    return {direction.x * std::cos(radians) - direction.y * std::sin(radians),
            direction.x * std::sin(radians) + direction.y * std::cos(radians)};
}

// A short stroke of `length` leaving `from` in the direction of `towards`, turned by 25-80 degrees
// to a random side: the tick a finger makes as it lands or lifts.
Point2D tick(const Point2D& from, const Point2D& towards, double length, std::mt19937& rng) {
    const double span = std::max(distance(from, towards), 1e-9);
    const Point2D direction{(towards.x - from.x) / span, (towards.y - from.y) / span};
    const double side = randomUnit(rng) < 0.5 ? -1.0 : 1.0;
    const Point2D t = turned(direction, side * randomBetween(rng, 25.0, 80.0) * std::numbers::pi / 180.0);
    return {from.x + length * t.x, from.y + length * t.y};
}

// The waypoints reshaped by the habits that apply to any symbol; `corners` follows the indices.
Path2D habitWaypoints(Path2D waypoints, std::vector<std::size_t>& corners, const StrokeHabits& habits,
                      std::mt19937& rng) {
    if (habits.lopsidedness > 0.0) {
        for (Point2D& w : waypoints) {
            w.x += randomBetween(rng, -habits.lopsidedness, habits.lopsidedness);
            w.y += randomBetween(rng, -habits.lopsidedness, habits.lopsidedness);
        }
    }
    for (Point2D& w : waypoints) {
        w.x = w.x * habits.widthScale + habits.italicShear * w.y;
    }
    if (habits.landingHook > 0.0) {
        // The hook runs into the first waypoint, which becomes a corner.
        const Point2D start = tick(waypoints[0], waypoints[1], habits.landingHook, rng);
        waypoints.insert(waypoints.begin(), start);
        for (std::size_t& c : corners) {
            ++c;
        }
        corners.insert(corners.begin(), 1);
    }
    if (habits.liftFlick > 0.0) {
        const std::size_t last = waypoints.size() - 1;
        const Point2D& end = waypoints[last];
        const Point2D beyond{2.0 * end.x - waypoints[last - 1].x, 2.0 * end.y - waypoints[last - 1].y};
        const Point2D flick = tick(end, beyond, habits.liftFlick, rng);
        corners.push_back(last);
        waypoints.push_back(flick);
    }
    return waypoints;
}

// Straight segments whose inner corners are cut by a quadratic arc, as a finger never turns on a point:
// by 3-20 % of the shorter side, or by 80-100 % of `cornerCut` when it is set.
Path2D roundedPolyline(const Path2D& waypoints, double cornerCut, std::mt19937& rng) {
    constexpr int ARC_STEPS = 8;
    Path2D result{waypoints.front()};
    for (std::size_t k = 1; k + 1 < waypoints.size(); ++k) {
        const Point2D& before = waypoints[k - 1];
        const Point2D& corner = waypoints[k];
        const Point2D& after = waypoints[k + 1];
        const double share =
            cornerCut > 0.0 ? randomBetween(rng, 0.8 * cornerCut, cornerCut) : randomBetween(rng, 0.03, 0.2);
        const double cut = share * std::min(distance(before, corner), distance(corner, after));
        const Point2D arcStart = lerp(corner, before, cut / distance(before, corner));
        const Point2D arcEnd = lerp(corner, after, cut / distance(corner, after));
        result.push_back(arcStart);
        for (int step = 1; step <= ARC_STEPS; ++step) {
            const double t = static_cast<double>(step) / ARC_STEPS;
            result.push_back(lerp(lerp(arcStart, corner, t), lerp(corner, arcEnd, t), t));
        }
    }
    result.push_back(waypoints.back());
    return result;
}

// A centripetal Catmull-Rom curve through every waypoint (it neither loops nor overshoots on
// uneven spacing), with mirrored end points standing in for the missing neighbours.
Path2D catmullRomCurve(const Path2D& waypoints) {
    constexpr int SEGMENT_STEPS = 24;
    const std::size_t n = waypoints.size();
    // The index is signed so that -1, asked for by the first segment, can be recognised. For
    // waypoints (0, 0) and (1, 1) the point at -1 is (-1, -1).
    auto at = [&](std::ptrdiff_t k) {
        if (k < 0) {
            return lerp(waypoints[1], waypoints[0], 2.0);
        }
        if (k >= static_cast<std::ptrdiff_t>(n)) {
            return lerp(waypoints[n - 2], waypoints[n - 1], 2.0);
        }
        return waypoints[static_cast<std::size_t>(k)];
    };
    Path2D result{waypoints.front()};
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        const Point2D p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const double t0 = 0.0;
        // Spacing the knots by the square root of the distance is what makes the curve
        // centripetal. Neighbouring waypoints must differ, or two knots coincide and the divisions
        // below become 0 / 0.
        const double t1 = t0 + std::sqrt(distance(p0, p1));
        const double t2 = t1 + std::sqrt(distance(p1, p2));
        const double t3 = t2 + std::sqrt(distance(p2, p3));
        for (int step = 1; step <= SEGMENT_STEPS; ++step) {
            const double t = t1 + (t2 - t1) * step / SEGMENT_STEPS;
            // Three rounds of interpolation reduce four points to one. At t = t2 the result is p2,
            // so each segment ends on its waypoint and the next one starts from there without
            // repeating it. Seven waypoints give 1 + 6 * 24 = 145 points.
            const Point2D a1 = lerp(p0, p1, (t - t0) / (t1 - t0));
            const Point2D a2 = lerp(p1, p2, (t - t1) / (t2 - t1));
            const Point2D a3 = lerp(p2, p3, (t - t2) / (t3 - t2));
            const Point2D b1 = lerp(a1, a2, (t - t0) / (t2 - t0));
            const Point2D b2 = lerp(a2, a3, (t - t1) / (t3 - t1));
            result.push_back(lerp(b1, b2, (t - t1) / (t2 - t1)));
        }
    }
    return result;
}

// Curves through the waypoints, broken at the corners: one curve per run between corners.
Path2D cornerBrokenCurve(const Path2D& waypoints, const std::vector<std::size_t>& corners) {
    Path2D result;
    std::size_t start = 0;
    std::vector<std::size_t> ends = corners;
    ends.push_back(waypoints.size() - 1);
    for (const std::size_t end : ends) {
        // Skips runs without length, from a corner at index 0, a repeated corner or one on the
        // last waypoint. The corners must be in ascending order, since one below `start` is
        // dropped here as well.
        if (end <= start) {
            continue;
        }
        const Path2D run = catmullRomCurve(Path2D(waypoints.begin() + static_cast<std::ptrdiff_t>(start),
                                                  waypoints.begin() + static_cast<std::ptrdiff_t>(end) + 1));
        // Each run starts where the last one ended, so every run but the first leaves out its
        // first point. Eight waypoints with a corner at 3 give the runs 0-3 and 3-7, which share
        // waypoint 3 once.
        result.insert(result.end(), run.begin() + (result.empty() ? 0 : 1), run.end());
        start = end;
    }
    return result;
}

// Scales the path so its box's longer side is `size`, turns it and centres it on `centre`.
Path2D placed(const Path2D& path, const StrokeStyle& style) {
    double minX = path.front().x, maxX = minX, minY = path.front().y, maxY = minY;
    for (const Point2D& p : path) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // One scale serves both axes, so proportions survive: a 1 x 0.5 box at size 200 becomes 200 x
    // 100. The box is measured before the turn, so the turned stroke's own box can be larger.
    const double scale = style.size / std::max(maxX - minX, maxY - minY);
    const double angle = style.slantDegrees * std::numbers::pi / 180.0;
    const double cosA = std::cos(angle), sinA = std::sin(angle);
    Path2D result;
    for (const Point2D& p : path) {
        const double x = (p.x - (minX + maxX) / 2) * scale;
        const double y = (p.y - (minY + maxY) / 2) * scale;
        result.emplace_back(x * cosA - y * sinA + style.centre.x, x * sinA + y * cosA + style.centre.y);
    }
    return result;
}

// Splits long segments so the speed profile below has a value every few units.
Path2D subdivided(const Path2D& path, double maxStep) {
    Path2D result{path.front()};
    for (std::size_t k = 1; k < path.size(); ++k) {
        // Rounding up keeps every piece within maxStep: 25 units at a step of 10 make 3 pieces of
        // about 8.3. A segment of no length still gives one point.
        const int pieces = std::max(1, static_cast<int>(std::ceil(distance(path[k - 1], path[k]) / maxStep)));
        for (int piece = 1; piece <= pieces; ++piece) {
            result.push_back(lerp(path[k - 1], path[k], static_cast<double>(piece) / pieces));
        }
    }
    return result;
}

// Relative finger speed at each vertex: slow at both ends, slower in tight bends (speed grows with
// the cube root of the bend radius, as in human drawing), smoothed because a hand brakes ahead of a
// corner, and wavering a little.
std::vector<double> speedProfile(const Path2D& path, double size, std::mt19937& rng) {
    const std::size_t n = path.size();
    std::vector<double> speed(n, 1.0);
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double inAngle = std::atan2(path[k].y - path[k - 1].y, path[k].x - path[k - 1].x);
        const double outAngle = std::atan2(path[k + 1].y - path[k].y, path[k + 1].x - path[k].x);
        const double turn = std::fabs(std::remainder(outAngle - inAngle, 2.0 * std::numbers::pi));
        const double span = 0.5 * (distance(path[k - 1], path[k]) + distance(path[k], path[k + 1]));
        const double radius = span / std::max(turn, 1e-6);
        speed[k] = std::clamp(std::cbrt(radius / (0.3 * size)), 0.25, 1.0);
    }
    for (int pass = 0; pass < 6; ++pass) {
        std::vector<double> smoothed = speed;
        for (std::size_t k = 1; k + 1 < n; ++k) {
            smoothed[k] = 0.25 * speed[k - 1] + 0.5 * speed[k] + 0.25 * speed[k + 1];
        }
        speed = std::move(smoothed);
    }
    const double wobblePhase = randomBetween(rng, 0.0, 2.0 * std::numbers::pi);
    const double wobbleCycles = randomBetween(rng, 1.0, 3.0);
    for (std::size_t k = 0; k < n; ++k) {
        const double u = static_cast<double>(k) / static_cast<double>(n - 1);
        const double envelope = 0.3 + 0.7 * std::sqrt(std::sin(std::numbers::pi * u));
        const double wobble = 1.0 + 0.2 * std::sin(2.0 * std::numbers::pi * wobbleCycles * u + wobblePhase);
        speed[k] *= envelope * wobble;
    }
    return speed;
}

// The positions a touch screen reports every 1/60 s while the finger runs along `path`, the last
// one where the finger lifts.
Path2D touchSamples(const Path2D& path, const std::vector<double>& speed, double duration) {
    std::vector<double> arrival(path.size(), 0.0);
    for (std::size_t k = 1; k < path.size(); ++k) {
        // speedProfile goes no lower than 0.25 * 0.3 * 0.8 = 0.06, so this floor only takes effect
        // for speeds from elsewhere.
        const double segmentSpeed = std::max(0.5 * (speed[k - 1] + speed[k]), 0.05);
        arrival[k] = arrival[k - 1] + distance(path[k - 1], path[k]) / segmentSpeed;
    }
    // Arrival times are in relative units until here; the scale makes the whole path last
    // `duration` seconds.
    const double timeScale = duration / arrival.back();
    Path2D samples;
    std::size_t k = 1;
    for (int frame = 0; frame / TOUCH_SAMPLE_RATE < duration; ++frame) {
        const double t = frame / TOUCH_SAMPLE_RATE / timeScale;
        // t only grows from frame to frame, so k never needs to go back. The size check keeps k on
        // the last segment.
        while (k + 1 < path.size() && arrival[k] < t) {
            ++k;
        }
        const double span = arrival[k] - arrival[k - 1];
        samples.push_back(
            lerp(path[k - 1], path[k], span > 0.0 ? std::clamp((t - arrival[k - 1]) / span, 0.0, 1.0) : 1.0));
    }
    // Added whatever the frame timing, so the gap before it is usually shorter than a frame. A 0.5
    // s stroke has frames 0 to 29 plus this point, 31 samples in all.
    samples.push_back(path.back());
    return samples;
}

}  // namespace

double randomUnit(std::mt19937& rng) {
    // The generator yields 32-bit values and the divisor is 2^32, so the largest result is just
    // below 1.
    return static_cast<double>(rng()) / 4294967296.0;
}

double randomBetween(std::mt19937& rng, double low, double high) {
    return low + (high - low) * randomUnit(rng);
}

StrokeStyle randomStrokeStyle(std::mt19937& rng, DollarRecognizer::Point2D centre) {
    StrokeStyle style;
    style.size = randomBetween(rng, STROKE_SIZE_MIN, STROKE_SIZE_MAX);
    style.centre = centre;
    style.slantDegrees = randomBetween(rng, -STROKE_SLANT_MAX_DEGREES, STROKE_SLANT_MAX_DEGREES);
    style.direction = randomUnit(rng) < 0.5 ? StrokeDirection::Natural : StrokeDirection::Reversed;
    return style;
}

Path2D synthesizeStroke(const std::string& symbolName, const StrokeStyle& style, std::mt19937& rng) {
    const SymbolShape* shape = findSymbolShape(symbolName);
    if (shape == nullptr) {
        return {};
    }
    // The plain symbol goes through the same steps as a variant, with no corners and default
    // habits.
    return synthesizeStroke(SymbolVariant{shape->name, "as defined", shape->path, shape->smooth, {}, 1.0},
                            style, StrokeHabits{}, rng);
}

Path2D synthesizeStroke(const SymbolVariant& variant, const StrokeStyle& style, const StrokeHabits& habits,
                        std::mt19937& rng) {
    if (variant.path.size() < 2) {
        return {};
    }
    std::vector<std::size_t> corners = variant.corners;
    const Path2D waypoints = habitWaypoints(unevenWaypoints(variant.path, rng), corners, habits, rng);
    const Path2D outline = variant.smooth ? cornerBrokenCurve(waypoints, corners)
                                          : roundedPolyline(waypoints, habits.cornerCut, rng);
    const Path2D path = subdivided(placed(outline, style), style.size / 60.0);
    const std::vector<double> speed = speedProfile(path, style.size, rng);

    double length = 0.0;
    for (std::size_t k = 1; k < path.size(); ++k) {
        length += distance(path[k - 1], path[k]);
    }
    const double speedScale = randomBetween(rng, 600.0, 1500.0);
    const double duration = length / speedScale + randomBetween(rng, 0.05, 0.15);
    Path2D stroke = touchSamples(path, speed, duration);

    const double jitter = style.size * randomBetween(rng, 0.002, 0.006);
    for (Point2D& p : stroke) {
        p.x += jitter * gaussian(rng);
        p.y += jitter * gaussian(rng);
    }
    if (style.direction == StrokeDirection::Reversed) {
        std::reverse(stroke.begin(), stroke.end());
    }
    return stroke;
}

}  // namespace com::kolta
