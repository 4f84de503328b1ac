/*
 * Builds dots and capsule-shaped segments as convex outlines, cuts them into triangles and keeps
 * these in node space until clear(). draw() sends all shapes as one untextured call, in the order
 * they were added.
 */
#include "engine/render/nodes/DrawNode.h"

#include "engine/render/nodes/DrawHelpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Enough sides that the polygon strays less than a quarter of a unit from the true circle.
int stepsForFullCircle(float radius) {
    // Tiny radii must not reach the formula below: under 0.125 the acos argument drops below -1
    // and gives NaN.
    if (radius <= 0.5f)
        return 8;
    // Radius 10 gives pi / acos(0.975), about 14.02, so 15 sides.
    const double sides = std::numbers::pi / std::acos(1.0 - 0.25 / radius);
    return std::clamp(static_cast<int>(std::ceil(sides)), 8, 96);
}

}  // namespace

Ref<DrawNode> DrawNode::create() {
    return makeInitialized(new DrawNode);
}

// Appends steps + 1 points, both ends included. `steps` must be above zero, and callers empty
// outline_ before a new shape.
void DrawNode::addArc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        outline_.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
}

void DrawNode::addConvexPolygon(const std::vector<Vec2>& points, Color4B color) {
    if (points.size() < 3)
        return;
    const int first = static_cast<int>(vertices_.size());
    for (Vec2 p : points)
        vertices_.push_back(Vertex{p, color, {0, 0}});
    // A fan around the first point, which is only correct for convex outlines: five points give
    // triangles 0-1-2, 0-2-3 and 0-3-4, shifted by `first`.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color) {
    outline_.clear();
    const int steps = stepsForFullCircle(radius);
    // Stops one side short of the full turn so the start point is not repeated: 8 sides take 7
    // steps and end at 7/8 of the circle.
    addArc(centre, radius, 0, 2 * std::numbers::pi_v<float> * (steps - 1) / steps, steps - 1);
    addConvexPolygon(outline_, color.toBytes());
}

void DrawNode::drawSegment(Vec2 a, Vec2 b, float radius, Color4F color) {
    const Vec2 d = b - a;
    // Points this close give no dependable direction, so a dot stands in for the capsule.
    if (d.length() < 1e-4f) {
        drawDot(a, radius, color);
        return;
    }
    // A capsule as one convex outline: the half circle around b, then the half circle around a.
    const float direction = std::atan2(d.y, d.x);
    const float half = std::numbers::pi_v<float> / 2;
    const int steps = std::max(stepsForFullCircle(radius) / 2, 4);
    outline_.clear();
    addArc(b, radius, direction - half, direction + half, steps);
    addArc(a, radius, direction + half, direction + 3 * half, steps);
    addConvexPolygon(outline_, color.toBytes());
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (indices_.empty())
        return;
    // Results go to a separate buffer so the stored shapes stay untransformed for the next draw.
    transformed_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        transformed_[i] =
            Vertex{world.apply(vertices_[i].position), modulate(vertices_[i].color, state), {0, 0}};
    }
    renderer.drawTriangles(nullptr, transformed_.data(), static_cast<int>(transformed_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
