/*
 * Small value types for points, boxes and 2D transforms, built on plain floats. Operations return
 * new values, except += and -=, which change the left operand. Rect derives its far edges from
 * origin and size on each call, so there is no stored corner to keep in step. Comparisons are
 * exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>

namespace engine {

// Design units, y up, origin at the bottom-left.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    constexpr bool contains(Vec2 p) const {
        // Edges count as inside on all four sides, so a box of zero size still contains its own
        // origin.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        // Two boxes are apart only if one ends strictly before the other begins. Spans 0..10 and
        // 10..20 share an edge and therefore intersect.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // The smallest box holding both.
    constexpr Rect unionWith(const Rect& o) const {
        // An empty box is not skipped but counts as a point: a default Rect joined with (5, 5, 2,
        // 2) gives (0, 0, 7, 7).
        const float x = minX() < o.minX() ? minX() : o.minX();
        const float y = minY() < o.minY() ? minY() : o.minY();
        const float right = maxX() > o.maxX() ? maxX() : o.maxX();
        const float top = maxY() > o.maxY() ? maxY() : o.maxY();
        return {x, y, right - x, top - y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * o) applies o first, then this.
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        // The last two terms are this transform applied to o's translation. Scale by 2 times a
        // move by (3, 0) gives a = 2 and tx = 6, so x = 1 becomes 8: moved to 4, then doubled.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    AffineTransform inverted() const {
        const float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; identity is returned instead of
        // dividing by zero, so callers get no sign of it.
        if (det == 0)
            return identity();
        const float id = 1.0f / det;
        // The translation is undone through the inverted matrix. For a = d = 2 and tx = 6, det is
        // 4 and the result has a = 0.5 and tx = -3, which takes 8 back to 1.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

}  // namespace engine
