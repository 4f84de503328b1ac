#include "engine/render/sdl/TriangleRasterizer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

struct Point {
    double x, y;
};

// A triangle with its corners ordered so that its doubled signed area is positive.
struct Triangle {
    Point p[3];
    int corner[3];  // the vertex each point came from
    double area;
};

// A value that varies linearly over a triangle: value(x, y) = atOrigin + dx × x + dy × y.
struct Plane {
    double atOrigin, dx, dy;

    double at(double x, double y) const { return atOrigin + dx * x + dy * y; }
};

bool makeTriangle(const SDL_Vertex* vertices, const int* corners, Triangle& t) {
    for (int i = 0; i < 3; ++i) {
        t.corner[i] = corners[i];
        t.p[i] = {vertices[corners[i]].position.x, vertices[corners[i]].position.y};
    }
    t.area = (t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) - (t.p[1].y - t.p[0].y) * (t.p[2].x - t.p[0].x);
    if (!std::isfinite(t.area) || t.area == 0)
        return false;
    if (t.area < 0) {
        std::swap(t.p[1], t.p[2]);
        std::swap(t.corner[1], t.corner[2]);
        t.area = -t.area;
    }
    return true;
}

Plane planeOf(const Triangle& t, double a0, double a1, double a2) {
    const double e1x = t.p[1].x - t.p[0].x, e1y = t.p[1].y - t.p[0].y;
    const double e2x = t.p[2].x - t.p[0].x, e2y = t.p[2].y - t.p[0].y;
    const double dx = ((a1 - a0) * e2y - (a2 - a0) * e1y) / t.area;
    const double dy = ((a2 - a0) * e1x - (a1 - a0) * e2x) / t.area;
    return {a0 - dx * t.p[0].x - dy * t.p[0].y, dx, dy};
}

// The first pixel whose centre lies at or beyond `edge`, kept inside [low, high].
int firstPixelFrom(double edge, int low, int high) {
    const double pixel = std::ceil(edge - 0.5);
    if (!(pixel > low))
        return low;
    return pixel < high ? static_cast<int>(pixel) : high;
}

// Calls span(y, x0, x1) for each row y of pixels whose centres the triangle covers, x0 ≤ x < x1,
// within `clip`.
template <class Span>
void forEachSpan(const Triangle& t, const SDL_Rect& clip, Span&& span) {
    // Edge p→q is the line where (p.y - q.y)·x + (q.x - p.x)·y + (p.x·q.y - q.x·p.y) = 0, positive inside.
    // Its coefficients only change sign when the edge is walked the other way, so two triangles sharing
    // an edge compute the same crossing at every row, exactly, and the ownership rule splits it cleanly.
    struct Edge {
        double slope, offset;  // a sloped edge crosses row centre y at x = slope × y + offset
        bool sloped, lower;    // lower: the inside lies to its right (a left edge)
        double b, c;           // a level edge: inside where b × y + c > 0
    } edges[3];
    for (int i = 0; i < 3; ++i) {
        const Point& p = t.p[i];
        const Point& q = t.p[(i + 1) % 3];
        const double a = p.y - q.y, b = q.x - p.x, c = p.x * q.y - q.x * p.y;
        edges[i] = {a != 0 ? -b / a : 0, a != 0 ? -c / a : 0, a != 0, a > 0, b, c};
    }
    const double top = std::min({t.p[0].y, t.p[1].y, t.p[2].y});
    const double bottom = std::max({t.p[0].y, t.p[1].y, t.p[2].y});
    const int firstRow = firstPixelFrom(top, clip.y, clip.y + clip.h);
    const int endRow = firstPixelFrom(bottom, clip.y, clip.y + clip.h);
    const int clipRight = clip.x + clip.w;
    for (int y = firstRow; y < endRow; ++y) {
        const double centre = y + 0.5;
        double left = -std::numeric_limits<double>::infinity();
        double right = std::numeric_limits<double>::infinity();
        bool inside = true;
        for (const Edge& e : edges) {
            if (e.sloped) {
                const double x = e.slope * centre + e.offset;
                if (e.lower)
                    left = std::max(left, x);
                else
                    right = std::min(right, x);
            } else {
                // A top edge (inside below it) owns the row centres on it; a bottom edge does not.
                const double side = e.b * centre + e.c;
                inside = inside && (side > 0 || (side == 0 && e.b > 0));
            }
        }
        if (!inside)
            continue;
        // Left edges own the pixel centres on them, right edges do not.
        const int x0 = firstPixelFrom(left, clip.x, clipRight);
        const int x1 = firstPixelFrom(right, clip.x, clipRight);
        if (x0 < x1)
            span(y, x0, x1);
    }
}

// x / 255 rounded down, for x in 0..65535, in each 16-bit lane at once.
constexpr uint32_t divideLanesBy255(uint32_t lanes) {
    return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

constexpr uint32_t divideBy255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// `source` (straight alpha) over `destination`: colour = s·a + d·(1 - a), alpha = a + d.a·(1 - a).
inline uint32_t over(uint32_t destination, uint32_t source) {
    const uint32_t alpha = source >> 24, rest = 255 - alpha;
    const uint32_t redBlue = (source & 0x00FF00FFu) * alpha + (destination & 0x00FF00FFu) * rest;
    const uint32_t alphaGreen =
        (0x00FF0000u | ((source >> 8) & 0xFFu)) * alpha + ((destination >> 8) & 0x00FF00FFu) * rest;
    return divideLanesBy255(redBlue) | divideLanesBy255(alphaGreen) << 8;
}

inline void put(uint32_t& destination, uint32_t source) {
    const uint32_t alpha = source >> 24;
    if (alpha == 255)
        destination = source;
    else if (alpha != 0)
        destination = over(destination, source);
}

inline uint32_t modulate(uint32_t colour, uint32_t by) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= divideBy255(((colour >> shift) & 0xFFu) * ((by >> shift) & 0xFFu)) << shift;
    return out;
}

uint32_t* targetRow(SDL_Surface* target, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                       static_cast<ptrdiff_t>(y) * target->pitch);
}

// 16.16 fixed point, bounded so that stepping along any span cannot overflow.
int64_t toFixed(double value) {
    constexpr double LIMIT = 1099511627776.0;  // 2^40
    return static_cast<int64_t>(std::clamp(value * 65536, -LIMIT, LIMIT));
}

SDL_Rect clipOf(const SDL_Surface* target) {
    SDL_Rect clip = target->clip_rect;
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect inside;
    return SDL_IntersectRect(&clip, &whole, &inside) ? inside : SDL_Rect{0, 0, 0, 0};
}

template <bool MODULATED>
void drawTexturedSpans(SDL_Surface* target, const SDL_Rect& clip, const Triangle& t,
                       const SDL_Vertex* vertices, const SDL_Surface& texture, uint32_t modulation) {
    const int w = texture.w, h = texture.h;
    const SDL_FPoint& c0 = vertices[t.corner[0]].tex_coord;
    const SDL_FPoint& c1 = vertices[t.corner[1]].tex_coord;
    const SDL_FPoint& c2 = vertices[t.corner[2]].tex_coord;
    const Plane u = planeOf(t, double(c0.x) * w, double(c1.x) * w, double(c2.x) * w);
    const Plane v = planeOf(t, double(c0.y) * h, double(c1.y) * h, double(c2.y) * h);
    const int64_t du = toFixed(u.dx), dv = toFixed(v.dx);
    const auto* texels = static_cast<const uint8_t*>(texture.pixels);
    const int pitch = texture.pitch;
    forEachSpan(t, clip, [&](int y, int x0, int x1) {
        uint32_t* row = targetRow(target, y);
        int64_t fu = toFixed(u.at(x0 + 0.5, y + 0.5)), fv = toFixed(v.at(x0 + 0.5, y + 0.5));
        for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
            const int tx = std::clamp(static_cast<int>(fu >> 16), 0, w - 1);
            const int ty = std::clamp(static_cast<int>(fv >> 16), 0, h - 1);
            const uint32_t texel =
                reinterpret_cast<const uint32_t*>(texels + static_cast<ptrdiff_t>(ty) * pitch)[tx];
            put(row[x], MODULATED ? modulate(texel, modulation) : texel);
        }
    });
}

uint32_t colourOf(const SDL_Vertex& v) {
    return argb(v.color.r, v.color.g, v.color.b, v.color.a);
}

}  // namespace

void TriangleRasterizer::drawTextured(const SDL_Surface& texture, uint32_t modulation,
                                      const SDL_Vertex* vertices, const int* indices, int indexCount) {
    const SDL_Rect clip = clipOf(target_);
    Triangle t;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (!makeTriangle(vertices, indices + i, t))
            continue;
        if (modulation == 0xFFFFFFFFu)
            drawTexturedSpans<false>(target_, clip, t, vertices, texture, modulation);
        else
            drawTexturedSpans<true>(target_, clip, t, vertices, texture, modulation);
    }
}

void TriangleRasterizer::drawColoured(const SDL_Vertex* vertices, const int* indices, int indexCount) {
    const SDL_Rect clip = clipOf(target_);
    Triangle t;
    for (int i = 0; i + 2 < indexCount; i += 3) {
        if (!makeTriangle(vertices, indices + i, t))
            continue;
        const uint32_t c0 = colourOf(vertices[t.corner[0]]);
        const uint32_t c1 = colourOf(vertices[t.corner[1]]);
        const uint32_t c2 = colourOf(vertices[t.corner[2]]);
        if (c0 == c1 && c1 == c2) {
            if ((c0 >> 24) == 0)
                continue;
            forEachSpan(t, clip, [&](int y, int x0, int x1) {
                uint32_t* row = targetRow(target_, y);
                if ((c0 >> 24) == 255) {
                    std::fill(row + x0, row + x1, c0);
                } else {
                    for (int x = x0; x < x1; ++x)
                        row[x] = over(row[x], c0);
                }
            });
            continue;
        }
        Plane channel[4];
        int64_t step[4];
        for (int k = 0; k < 4; ++k) {
            const int shift = 8 * k;
            channel[k] = planeOf(t, (c0 >> shift) & 0xFF, (c1 >> shift) & 0xFF, (c2 >> shift) & 0xFF);
            step[k] = toFixed(channel[k].dx);
        }
        forEachSpan(t, clip, [&](int y, int x0, int x1) {
            uint32_t* row = targetRow(target_, y);
            int64_t value[4];
            for (int k = 0; k < 4; ++k)
                value[k] = toFixed(channel[k].at(x0 + 0.5, y + 0.5));
            for (int x = x0; x < x1; ++x) {
                uint32_t colour = 0;
                for (int k = 0; k < 4; ++k) {
                    colour |= static_cast<uint32_t>(std::clamp<int64_t>(value[k] >> 16, 0, 255)) << (8 * k);
                    value[k] += step[k];
                }
                put(row[x], colour);
            }
        });
    }
}

}  // namespace engine
