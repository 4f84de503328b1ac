#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// Keeps a list of filled shapes in node space and draws them in the order they were added, tinted by
// the node's displayed colour and opacity. Shapes stay until clear().
class DrawNode : public Node {
public:
    static Ref<DrawNode> create();

    // A disc of `radius` design units.
    void drawDot(Vec2 centre, float radius, Color4F color);
    // A segment with round ends: every point within `radius` of the line from `a` to `b`.
    void drawSegment(Vec2 a, Vec2 b, float radius, Color4F color);
    void clear();

    size_t vertexCount() const { return vertices_.size(); }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    // Adds a convex polygon as a fan around its first point.
    void addConvexPolygon(const std::vector<Vec2>& points, Color4B color);
    void addArc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Vec2> outline_;        // scratch for building one shape
    std::vector<Vertex> transformed_;  // scratch for draw(), reused every frame
};

}  // namespace engine
