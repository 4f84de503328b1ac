#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 160;
constexpr Color4B BACKGROUND{40, 90, 140, 255};

int channelDifference(Color4B p, Color4B q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

using PixelAt = std::function<Color4B(int, int)>;

// The pixels of `a` that match no pixel of `b` within ±3 per channel at the same place or up to two
// pixels away. SDL truncates corners and texel coordinates to whole numbers (and the renderer splits
// quarter-turned pictures at their centres for it), which moves its edges and texel boundaries by up
// to two pixels where ours keep their exact places; a wrong colour, blend, mirror, turn, scale or
// position does not pass.
int unmatchedPixels(const PixelAt& a, const PixelAt& b) {
    constexpr int REACH = 2;
    int unmatched = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            bool matched = false;
            for (int dy = -REACH; dy <= REACH && !matched; ++dy) {
                for (int dx = -REACH; dx <= REACH && !matched; ++dx)
                    matched = channelDifference(a(x, y), b(x + dx, y + dy)) <= 3;
            }
            unmatched += !matched;
        }
    }
    return unmatched;
}

// Pixels that differ from the background: the drawn area.
int changedPixels(const PixelAt& a) {
    int changed = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x)
            changed += channelDifference(a(x, y), BACKGROUND) > 3;
    }
    return changed;
}

// Slowly varying colours with a transparent border and a half-transparent band, so that a neighbouring
// texel stays within the tolerance while a mirrored or misplaced picture does not.
Ref<Texture> testPicture(int w, int h) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
            const uint8_t alpha = border ? 0 : (y >= h / 2 && y < h / 2 + 5 ? 120 : 255);
            pixels.insert(pixels.end(), {static_cast<uint8_t>(60 + 2 * x), static_cast<uint8_t>(40 + 2 * y),
                                         static_cast<uint8_t>(220 - x - y), alpha});
        }
    }
    return Texture::createWithPixels(w, h, std::move(pixels));
}

struct SpriteCase {
    float x, y, rotation, scaleX, scaleY;
    bool flipX, flipY;
    Color3B tint;
    uint8_t opacity;
    const char* what;
};

TEST(RasterizerTest, TurnedSpritesMatchSdlsTriangles) {
    Ref<Texture> picture = testPicture(48, 32);
    ASSERT_TRUE(picture);
    const SpriteCase cases[] = {
        {80, 80, 15, 1, 1, false, false, {255, 255, 255}, 255, "turned"},
        {80, 80, -15, 0.6f, 0.6f, true, false, {255, 255, 255}, 255, "turned back, scaled down, mirrored"},
        {70.5f, 90.25f, 33, 2, 1.5f, false, true, {255, 255, 255}, 255, "scaled up, flipped top-bottom"},
        {80, 80, 15, 1, 1, false, false, {120, 255, 120}, 255, "tinted"},
        {80, 80, -15, 1, 1, true, false, {255, 255, 255}, 140, "faded"},
        {80, 80, 200, 1.3f, 1.3f, true, true, {255, 180, 90}, 90, "tinted and faded, turned over"},
        {80, 80, 90, 1, 1, false, false, {255, 255, 255}, 255, "a quarter turn"},
        {5, 150, 15, 1.5f, 1.5f, false, false, {255, 255, 255}, 255, "partly off the left and top edges"},
        {155, 8, -40, 1.5f, 1.5f, true, false, {255, 255, 255}, 200, "partly off the right and bottom edges"},
    };
    for (const SpriteCase& c : cases) {
        auto ours = OffscreenTarget::create(SIZE, SIZE);
        auto sdl = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
        ASSERT_TRUE(ours && sdl);
        Ref<Sprite> sprite = Sprite::createWithTexture(picture);
        sprite->setPosition(c.x, c.y);
        sprite->setRotation(c.rotation);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        for (SdlRenderer* r : {&ours->renderer(), &sdl->renderer()}) {
            r->clear(BACKGROUND);
            sprite->visit(*r, AffineTransform::identity(), DrawState{});
        }
        EXPECT_EQ(ours->renderer().counts().rasterized, 1) << c.what;
        const PixelAt oursAt = [&](int x, int y) { return ours->pixel(x, y); };
        const PixelAt sdlAt = [&](int x, int y) { return sdl->pixel(x, y); };
        EXPECT_GT(changedPixels(oursAt), 200) << c.what;
        EXPECT_EQ(unmatchedPixels(oursAt, sdlAt), 0) << c.what;
        EXPECT_EQ(unmatchedPixels(sdlAt, oursAt), 0) << c.what;
    }
}

struct ShapeCase {
    std::function<void(DrawNode&)> draw;
    const char* what;
};

TEST(RasterizerTest, TrailSegmentsDotsAndShadedTrianglesMatchSdlsTriangles) {
    const ShapeCase cases[] = {
        {[](DrawNode& n) {
             n.drawSegment({20, 30}, {140, 110}, 6, {1, 1, 1, 0.8f});
         },
         "faded segment"},
        {[](DrawNode& n) {
             Vec2 last{10, 80};
             for (int i = 1; i <= 30; ++i) {
                 const Vec2 next{10 + 4.7f * i, 80 + 40 * std::sin(i * 0.4f)};
                 n.drawSegment(last, next, 4, {1, 0.9f, 0.3f, 0.8f});
                 last = next;
             }
         },
         "overlapping trail"},
        {[](DrawNode& n) {
             n.drawDot({80.3f, 79.6f}, 9, {0.2f, 1, 0.4f, 1});
         },
         "opaque dot"},
        {[](DrawNode& n) {
             n.drawSegment({-10, 150}, {60, 170}, 8, {1, 0, 0, 0.5f});
         },
         "off the top-left"},
        {[](DrawNode& n) {
             n.drawDot({158, 2}, 12, {0, 0, 1, 0.7f});
         },
         "dot over the bottom-right corner"},
    };
    for (const ShapeCase& c : cases) {
        auto ours = OffscreenTarget::create(SIZE, SIZE);
        auto sdl = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
        ASSERT_TRUE(ours && sdl);
        Ref<DrawNode> node = DrawNode::create();
        c.draw(*node);
        for (SdlRenderer* r : {&ours->renderer(), &sdl->renderer()}) {
            r->clear(BACKGROUND);
            node->visit(*r, AffineTransform::identity(), DrawState{});
        }
        EXPECT_EQ(ours->renderer().counts().rasterized, 1) << c.what;
        const PixelAt oursAt = [&](int x, int y) { return ours->pixel(x, y); };
        const PixelAt sdlAt = [&](int x, int y) { return sdl->pixel(x, y); };
        const int changed = changedPixels(oursAt);
        EXPECT_GT(changed, 100) << c.what;
        // Where faded segments overlap, a pixel's colour counts the layers over it, so a sliver between
        // two boundaries that each moved may have no counterpart: a handful of pixels, never an area.
        EXPECT_LE(unmatchedPixels(oursAt, sdlAt), changed / 200) << c.what;
        EXPECT_LE(unmatchedPixels(sdlAt, oursAt), changed / 200) << c.what;
    }
}

TEST(RasterizerTest, VertexColoursAndRadialCoolDownMatchSdlsTriangles) {
    auto ours = OffscreenTarget::create(SIZE, SIZE);
    auto sdl = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
    ASSERT_TRUE(ours && sdl);
    const Vertex shaded[] = {{{10, 10}, {255, 0, 0, 255}, {0, 0}},
                             {{150, 40}, {0, 255, 0, 200}, {0, 0}},
                             {{60, 150}, {0, 0, 255, 120}, {0, 0}}};
    const int triangle[] = {0, 1, 2};
    Ref<Sprite> ring = Sprite::createWithTexture(testPicture(64, 64));
    Ref<ProgressTimer> coolDown = ProgressTimer::create(ring);
    coolDown->setPosition(100, 60);
    coolDown->setPercentage(35);
    for (SdlRenderer* r : {&ours->renderer(), &sdl->renderer()}) {
        r->clear(BACKGROUND);
        r->drawTriangles(nullptr, shaded, 3, triangle, 3);
        coolDown->visit(*r, AffineTransform::identity(), DrawState{});
    }
    EXPECT_EQ(ours->renderer().counts().rasterized, 2);
    // The reference is SDL's alone: nothing of it went through our own paths.
    EXPECT_EQ(sdl->renderer().counts().rasterized + sdl->renderer().counts().direct, 0);
    const PixelAt oursAt = [&](int x, int y) { return ours->pixel(x, y); };
    const PixelAt sdlAt = [&](int x, int y) { return sdl->pixel(x, y); };
    EXPECT_EQ(unmatchedPixels(oursAt, sdlAt), 0);
    EXPECT_EQ(unmatchedPixels(sdlAt, oursAt), 0);
}

// A black picture for the rasteriser alone, with a clip rectangle inside a border that must stay
// untouched.
constexpr Rect CLIP{10, 20, 100, 80};
constexpr Color4B BLACK{0, 0, 0, 255};
constexpr Color4B HALF_RED{255, 0, 0, 128};
constexpr Color4B ONCE{128, 0, 0, 255};  // half red over black

std::unique_ptr<OffscreenTarget> clippedPicture() {
    auto target = OffscreenTarget::create(SIZE, SIZE);
    if (target)
        target->renderer().clear(BLACK);
    return target;
}

void rasterize(OffscreenTarget& target, const std::vector<Vertex>& vertices,
               const std::vector<int>& indices) {
    target.rasterizeUntextured(CLIP, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
}

// Whole-pixel rectangles hold the pixels from their origin up to, not including, origin + size.
bool inside(const Rect& r, int x, int y) {
    return x >= r.minX() && x < r.maxX() && y >= r.minY() && y < r.maxY();
}

Vertex solid(float x, float y, Color4B colour) {
    return {{x, y}, colour, {0, 0}};
}

struct CoverageCase {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Rect covered;  // the pixels drawn once, all others untouched
    const char* what;
};

TEST(RasterizerTest, CoversPixelCentresOnceWithLeftAndTopEdgesAndStaysInsideTheClip) {
    const float far = 1e6f;
    const auto quad = [](float x0, float y0, float x1, float y1) {
        return std::vector<Vertex>{solid(x0, y0, HALF_RED), solid(x1, y0, HALF_RED), solid(x1, y1, HALF_RED),
                                   solid(x0, y1, HALF_RED)};
    };
    const std::vector<int> twoTriangles{0, 1, 2, 0, 2, 3};
    std::vector<Vertex> fan{solid(60.3f, 55.7f, HALF_RED)};
    std::vector<int> fanIndices;
    for (int i = 0; i < 12; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 6;
        fan.push_back(solid(60.3f + 25 * std::cos(angle), 55.7f + 25 * std::sin(angle), HALF_RED));
        fanIndices.insert(fanIndices.end(), {0, 1 + i, 1 + (i + 1) % 12});
    }
    const CoverageCase cases[] = {
        {quad(30.5f, 40.5f, 70.5f, 60.5f), twoTriangles, {30, 40, 40, 20}, "centres on every edge"},
        {quad(30.6f, 40.4f, 70.4f, 60.6f), twoTriangles, {31, 40, 39, 21}, "edges between centres"},
        {quad(-far, -far, far, far), twoTriangles, CLIP, "far beyond every side"},
        {quad(9.5f, 19.5f, 40.5f, 30.5f), twoTriangles, {10, 20, 30, 10}, "over the clip's top-left corner"},
        {quad(80.5f, 90.5f, 200, 200), twoTriangles, {80, 90, 30, 10}, "over the clip's bottom-right corner"},
        {{solid(0, 0, HALF_RED), solid(50, 50, HALF_RED), solid(100, 100, HALF_RED)},
         {0, 1, 2},
         {0, 0, 0, 0},
         "no area"},
        {{solid(NAN, 0, HALF_RED), solid(50, 50, HALF_RED), solid(0, 100, HALF_RED)},
         {0, 1, 2},
         {0, 0, 0, 0},
         "not a number"},
    };
    for (const CoverageCase& c : cases) {
        auto picture = clippedPicture();
        ASSERT_TRUE(picture);
        rasterize(*picture, c.vertices, c.indices);
        int wrong = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                wrong += picture->pixel(x, y) != (inside(c.covered, x, y) ? ONCE : BLACK);
        }
        EXPECT_EQ(wrong, 0) << c.what;
    }
    // A fan's triangles share every edge: each pixel is covered once, so all take one colour.
    auto picture = clippedPicture();
    ASSERT_TRUE(picture);
    rasterize(*picture, fan, fanIndices);
    int drawn = 0, other = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            drawn += picture->pixel(x, y) == ONCE;
            other += picture->pixel(x, y) != ONCE && picture->pixel(x, y) != BLACK;
        }
    }
    EXPECT_EQ(other, 0);
    EXPECT_NEAR(drawn, 3 * 25 * 25, 40);  // a regular 12-gon of radius 25
}

}  // namespace
}  // namespace engine
