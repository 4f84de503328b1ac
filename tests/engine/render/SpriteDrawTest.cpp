/*
 * Draws small scenes into an offscreen target and checks the colours of the resulting pixels. A
 * test builds a node or a small tree, passes it to the fixture's render and then samples points
 * with at, or walks the target's pixels directly. Scene coordinates have y pointing up, while the
 * target's rows count from the top. Textures are made in memory by twoHalves, so no image file is
 * involved.
 */
#include "OffscreenFixture.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/render/nodes/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A texture whose left half is `left` and right half `right`.
Ref<Texture> twoHalves(int w, int h, Color4B left, Color4B right) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer halving gives the extra column of an odd width to the right half; for w =
            // 40, columns 0 to 19 are left.
            const Color4B c = x < w / 2 ? left : right;
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture::createWithPixels(w, h, std::move(pixels));
}

constexpr Color4B RED{255, 0, 0, 255};
constexpr Color4B GREEN{0, 255, 0, 255};
constexpr Color4B BLUE{0, 0, 255, 255};
constexpr Color4B WHITE{255, 255, 255, 255};
constexpr Color4B BLACK{0, 0, 0, 255};

// Allows 3 steps of rounding per channel and leaves alpha unchecked.
void expectNear(Color4B actual, Color4B expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 3) << where;
    EXPECT_NEAR(actual.g, expected.g, 3) << where;
    EXPECT_NEAR(actual.b, expected.b, 3) << where;
}

using SpriteDrawTest = OffscreenFixture;

TEST_F(SpriteDrawTest, TintedFlippedRotatedHalfTransparentSpriteLandsWhereItsAnchorSays) {
    auto sprite = Sprite::createWithTexture(twoHalves(40, 20, RED, BLUE));
    ASSERT_TRUE(sprite);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    sprite->setRotation(90);  // clockwise: the picture's width now runs downwards from the anchor
    sprite->setFlippedX(true);
    sprite->setColor({128, 255, 255});
    sprite->setOpacity(128);
    render(*sprite);

    // With anchor (0, 0) a local point (x, y) lands at (100 + y, 100 - x), so the sprite covers x
    // 100 to 120 and y 60 to 100. Point (110, 70) is local (30, 10), which the flip makes red: 255
    // tinted by 128 / 255 is 128, and opacity 128 brings that to 64 over black.
    struct Case {
        float x, y;
        Color4B expected;
        const char* where;
    };
    const Case cases[] = {
        {110, 90, {0, 0, 128, 255}, "flipped: the blue half is next to the anchor"},
        {110, 70, {64, 0, 0, 255}, "the red half is tinted and half transparent"},
        {118, 62, {64, 0, 0, 255}, "far corner"},
        {110, 102, BLACK, "above the anchor"},
        {98, 80, BLACK, "left of the anchor"},
        {122, 80, BLACK, "beyond the height"},
        {110, 58, BLACK, "beyond the width"},
    };
    for (const Case& c : cases)
        expectNear(at(c.x, c.y), c.expected, c.where);
}

TEST_F(SpriteDrawTest, LocalZOrderThenArrivalOrderDecideWhatIsOnTop) {
    auto root = Node::create();
    auto square = [&](Color4B color, float x, int z) {
        auto layer = LayerColor::create(color, 60, 60);
        layer->setPosition(x, 50);
        root->addChild(layer, z);
        return layer;
    };
    square(RED, 20, 1);    // A: first of z 1
    square(GREEN, 50, 0);  // B: z 0, below A although added later
    square(BLUE, 70, 1);   // C: z 1, arrived after A, so above A
    square(WHITE, 0, -1);  // D: below everything
    render(*root);
    // At x 60 A covers B, and at x 75 A and C overlap with equal z, so arrival decides. C ends at
    // 130, which leaves 135 as background.
    const struct {
        float x;
        Color4B expected;
    } cases[] = {{5, WHITE}, {30, RED}, {60, RED}, {75, BLUE}, {120, BLUE}, {135, BLACK}};
    for (const auto& c : cases)
        expectNear(at(c.x, 80), c.expected, "row at y 80");
}

TEST_F(SpriteDrawTest, RadialProgressAtAQuarterCoversExactlyTheTopRightQuarter) {
    auto timer = ProgressTimer::create(Sprite::createWithTexture(twoHalves(100, 100, WHITE, WHITE)));
    ASSERT_TRUE(timer);
    timer->setPosition(100, 100);
    timer->setPercentage(25);
    render(*timer);
    int lit = 0;
    for (int py = 0; py < SIZE; ++py) {
        for (int px = 0; px < SIZE; ++px) {
            const bool on = target_->pixel(px, py).r > 128;
            // Takes the pixel's centre and turns the row over. Centres never fall on an edge of
            // the quarter: they run from 100.5 to 149.5, giving 50 x 50 = 2500 lit pixels.
            const float x = px + 0.5f, y = SIZE - py - 0.5f;
            const bool inQuarter = x > 100 && x < 150 && y > 100 && y < 150;
            ASSERT_EQ(on, inQuarter) << "at " << x << "," << y;
            lit += on;
        }
    }
    EXPECT_EQ(lit, 2500);
}

TEST_F(SpriteDrawTest, RadialProgressSweepsClockwiseFromTwelveOClock) {
    auto timer = ProgressTimer::create(Sprite::createWithTexture(twoHalves(100, 100, WHITE, WHITE)));
    timer->setPosition(100, 100);
    const struct {
        float percent;
        bool topRight, bottomRight, bottomLeft, topLeft;
    } cases[] = {
        {0, false, false, false, false}, {50, true, true, false, false}, {80, true, true, true, false},
        {100, true, true, true, true},   {150, true, true, true, true},
    };
    // The samples lie on the diagonals, halfway through a quarter's sweep. 80 percent is 288
    // degrees, past the bottom left sample at 225 but short of the top left one at 315.
    for (const auto& c : cases) {
        timer->setPercentage(c.percent);
        render(*timer);
        EXPECT_EQ(at(130, 130).r > 128, c.topRight) << c.percent;
        EXPECT_EQ(at(130, 70).r > 128, c.bottomRight) << c.percent;
        EXPECT_EQ(at(70, 70).r > 128, c.bottomLeft) << c.percent;
        EXPECT_EQ(at(70, 130).r > 128, c.topLeft) << c.percent;
    }
    // The last case set 150, so this shows that the value reads back clamped.
    EXPECT_EQ(timer->getPercentage(), 100);
}

}  // namespace
}  // namespace engine
