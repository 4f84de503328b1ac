#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 120;

// A picture with every kind of pixel the direct copy treats differently: a transparent border,
// an opaque body and a half-transparent stripe. Colours change slowly, so that sampling a
// neighbouring texel after scaling stays within the tolerance.
Ref<Texture> testPicture(int w, int h) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool border = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            const uint8_t alpha = border ? 0 : (x >= w / 2 && x < w / 2 + 6 ? 128 : 255);
            pixels.insert(pixels.end(), {static_cast<uint8_t>(100 + x), static_cast<uint8_t>(60 + y),
                                         static_cast<uint8_t>(200 - x), alpha});
        }
    }
    return Texture::createWithPixels(w, h, std::move(pixels));
}

struct Placement {
    float x, y;      // bottom-left corner, design units (= pixels)
    float w, h;      // drawn size
    Color4B colour;  // tint and opacity
    bool mirrored;   // u runs right to left
    const char* what;
};

// The corners of a screen-aligned rectangle, top-left first, in the order the sprite code uses.
std::vector<Vertex> corners(const Placement& p) {
    const float u0 = p.mirrored ? 1.f : 0.f, u1 = 1 - u0;
    return {{{p.x, p.y + p.h}, p.colour, {u0, 0}},
            {{p.x, p.y}, p.colour, {u0, 1}},
            {{p.x + p.w, p.y + p.h}, p.colour, {u1, 0}},
            {{p.x + p.w, p.y}, p.colour, {u1, 1}}};
}

std::unique_ptr<OffscreenTarget> clearedTarget() {
    auto target = OffscreenTarget::create(SIZE, SIZE);
    // A grey background shows blending errors that black would hide.
    if (target)
        target->renderer().clear({40, 90, 140, 255});
    return target;
}

int channelDifference(Color4B p, Color4B q) {
    return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
}

// The number of pixels of `a` that match no pixel of `b` within ±2 per channel at the same place or
// up to `reach` pixels away. SDL's triangles may sample the neighbouring texel at texel boundaries
// (one texel is `reach` pixels when scaled up), which the neighbourhood absorbs; a wrong colour,
// blend, mirror, scale or position does not pass.
int unmatchedPixels(const OffscreenTarget& a, const OffscreenTarget& b, int reach) {
    int unmatched = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            bool matched = false;
            for (int dy = -reach; dy <= reach && !matched; ++dy) {
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    matched = channelDifference(a.pixel(x, y), b.pixel(x + dx, y + dy)) <= 2;
                }
            }
            unmatched += !matched;
        }
    }
    return unmatched;
}

TEST(DirectCopyTest, ScreenAlignedPicturesLandOnTheSamePixelsAsTriangles) {
    Ref<Texture> picture = testPicture(40, 30);
    ASSERT_TRUE(picture);
    const Placement cases[] = {
        {10, 20, 40, 30, {255, 255, 255, 255}, false, "plain, whole pixels"},
        {10.5f, 20.5f, 40, 30, {255, 255, 255, 255}, false, "plain, half pixels"},
        {30.3f, 40.7f, 40, 30, {255, 255, 255, 255}, true, "mirrored"},
        {20, 20, 40, 30, {255, 255, 255, 140}, false, "faded"},
        {20, 20, 40, 30, {120, 255, 60, 255}, false, "tinted"},
        {20.5f, 10, 40, 30, {200, 100, 255, 90}, true, "tinted, faded, mirrored"},
        {5, 5, 80, 60, {255, 255, 255, 255}, false, "scaled up"},
        {5, 5, 24, 18, {255, 255, 255, 255}, false, "scaled down"},
        {7.5f, 3, 60, 45, {255, 200, 200, 180}, true, "scaled, tinted, faded, mirrored"},
        {-15, 90, 40, 30, {255, 255, 255, 255}, false, "partly off the left and top edges"},
        {95, -10, 60, 45, {255, 255, 255, 255}, false, "scaled, partly off the right and bottom edges"},
    };
    const int quad[] = {0, 1, 2, 2, 1, 3};
    for (const Placement& c : cases) {
        auto direct = clearedTarget();
        auto triangles = clearedTarget();
        ASSERT_TRUE(direct && triangles);
        const std::vector<Vertex> v = corners(c);
        // Twice, because a steady scaled size is prescaled from its second draw on.
        for (int pass = 0; pass < 2; ++pass) {
            direct->renderer().clear({40, 90, 140, 255});
            direct->renderer().resetCounts();
            direct->renderer().drawTriangles(picture.get(), v.data(), 4, quad, 6);
        }
        EXPECT_EQ(direct->renderer().counts().direct, 1) << c.what;
        // The same two triangles with six separate corners are no rectangle, so SDL rasterises them.
        const std::vector<Vertex> six = {v[0], v[1], v[2], v[2], v[1], v[3]};
        const int plainOrder[] = {0, 1, 2, 3, 4, 5};
        triangles->renderer().drawTriangles(picture.get(), six.data(), 6, plainOrder, 6);
        EXPECT_EQ(triangles->renderer().counts().direct, 0) << c.what;
        const int reach = c.w > picture->getWidth() ? 2 : 1;
        EXPECT_EQ(unmatchedPixels(*direct, *triangles, reach), 0) << c.what;
        EXPECT_EQ(unmatchedPixels(*triangles, *direct, reach), 0) << c.what;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DirectCopyTest, DrawsWhollyOffTheOutputOrTransparentAreSkippedAndPartlyVisibleOnesDrawn) {
    Ref<Texture> picture = testPicture(40, 30);
    const struct {
        Placement where;
        bool skipped;
    } cases[] = {
        {{-40, 50, 40, 30, {255, 255, 255, 255}, false, "just off the left edge"}, true},
        {{SIZE, 50, 40, 30, {255, 255, 255, 255}, false, "off the right edge"}, true},
        {{50, SIZE, 40, 30, {255, 255, 255, 255}, false, "off the top edge"}, true},
        {{50, -30, 40, 30, {255, 255, 255, 255}, false, "just off the bottom edge"}, true},
        {{50, 50, 40, 30, {255, 255, 255, 0}, false, "fully transparent"}, true},
        {{-30, 50, 40, 30, {255, 255, 255, 255}, false, "ten pixels in from the left"}, false},
        {{50, SIZE - 10, 40, 30, {255, 255, 255, 255}, false, "ten pixels in from the top"}, false},
    };
    const int quad[] = {0, 1, 2, 2, 1, 3};
    for (const auto& c : cases) {
        auto target = clearedTarget();
        ASSERT_TRUE(target);
        const Color4B background = target->pixel(0, 0);
        const std::vector<Vertex> v = corners(c.where);
        target->renderer().drawTriangles(picture.get(), v.data(), 4, quad, 6);
        EXPECT_EQ(target->renderer().counts().skipped, c.skipped ? 1 : 0) << c.where.what;
        int changed = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                changed += channelDifference(target->pixel(x, y), background) > 2;
        }
        EXPECT_EQ(changed > 0, !c.skipped) << c.where.what;
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A sheet holding the test picture to the right of another picture: a frame of it copied straight into
// the target (mirrored, scaled, faded) gives the pixels of the picture on its own.
TEST(DirectCopySheetTest, AFrameOfASheetCopiesAsItsOwnPicture) {
    const Ref<Texture> alone = testPicture(24, 20);
    std::vector<uint8_t> sheetPixels(static_cast<size_t>(40) * 20 * 4, 90);
    for (int y = 0; y < 20; ++y) {
        std::copy_n(alone->getPixels().begin() + static_cast<ptrdiff_t>(y) * 24 * 4, 24 * 4,
                    sheetPixels.begin() + (static_cast<ptrdiff_t>(y) * 40 + 16) * 4);
    }
    const Ref<Texture> sheet = Texture::createWithPixels(40, 20, std::move(sheetPixels));
    struct Case {
        bool flip;
        float scale;
        uint8_t opacity;
    };
    for (const Case& c :
         {Case{false, 1, 255}, Case{true, 1, 255}, Case{true, 2, 255}, Case{false, 1.5f, 150}}) {
        std::unique_ptr<OffscreenTarget> targets[2] = {OffscreenTarget::create(SIZE, SIZE),
                                                       OffscreenTarget::create(SIZE, SIZE)};
        const Ref<Sprite> sprites[2] = {
            Sprite::createWithTexture(alone),
            Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(16, 0, 24, 20)))};
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(targets[i] && sprites[i]);
            sprites[i]->setPosition(50, 50);
            sprites[i]->setScale(c.scale);
            sprites[i]->setFlippedX(c.flip);
            sprites[i]->setOpacity(c.opacity);
            targets[i]->renderer().clear({10, 30, 50, 255});
            sprites[i]->visit(targets[i]->renderer(), AffineTransform::identity(), DrawState{});
            EXPECT_EQ(targets[i]->renderer().counts().direct, 1);
        }
        int differing = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                differing += !(targets[0]->pixel(x, y) == targets[1]->pixel(x, y));
        }
        EXPECT_EQ(differing, 0) << c.flip << " " << c.scale;
    }
}

}  // namespace
}  // namespace engine
