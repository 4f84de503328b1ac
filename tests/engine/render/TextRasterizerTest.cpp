/*
 * Rasterizes short strings and checks the size, ink position and colour of the image that comes
 * back. The tests vary a TextStyle built by grobold and either compare the result with a plain
 * rendering or measure it with inkOf. A missing font yields an empty result, so tests that expect
 * an image assert on it before reading it.
 */
#include "engine/base/Log.h"
#include "engine/render/text/TextRasterizer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TextStyle grobold(int size = 30) {
    TextStyle style;
    style.fontFile = "fonts/GROBOLD.ttf";
    style.fontSize = size;
    return style;
}

// Bounding box of the pixels with some alpha.
struct InkBox {
    // Starts inverted, so the first ink pixel sets all four sides; an image without ink keeps left
    // > right.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

InkBox inkOf(const RgbaImage& image) {
    InkBox box;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Alpha below 128 is not counted, which keeps faint smoothed edges from widening the
            // box.
            if (image.at(x, y).a < 128)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

TEST(TextRasterizer, OutlineMakesTheTextWiderAndTallerByTwiceItsWidth) {
    const auto plain = rasterizeText("Deep 100", grobold());
    TextStyle outlinedStyle = grobold();
    outlinedStyle.outlineWidth = 3;
    outlinedStyle.outlineColor = {0, 0, 0, 255};
    const auto outlined = rasterizeText("Deep 100", outlinedStyle);
    ASSERT_TRUE(plain && outlined);
    EXPECT_GT(plain->width, 40);
    EXPECT_EQ(outlined->width, plain->width + 6);
    EXPECT_EQ(outlined->height, plain->height + 6);
    // The outline colour shows at the left edge of the ink, the fill colour inside it.
    const InkBox ink = inkOf(*outlined);
    const int midRow = (ink.top + ink.bottom) / 2;
    int firstInk = 0;
    // Looks for alpha of 200 or more to step over the smoothed rim. If the row has no such pixel,
    // firstInk ends at the width, and the assert stops the test before at is called outside the
    // row.
    while (firstInk < outlined->width && outlined->at(firstInk, midRow).a < 200)
        ++firstInk;
    ASSERT_LT(firstInk, outlined->width);
    EXPECT_LT(outlined->at(firstInk, midRow).r, 60);
}

TEST(TextRasterizer, FillIsTheTextColour) {
    TextStyle style = grobold(40);
    style.color = {255, 222, 41, 255};
    const auto image = rasterizeText("I", style);
    ASSERT_TRUE(image);
    const InkBox ink = inkOf(*image);
    const Color4B centre = image->at((ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2);
    EXPECT_EQ(centre, (Color4B{255, 222, 41, 255}));
}

TEST(TextRasterizer, ShadowExtendsTheImageTowardsItsOffset) {
    const auto plain = rasterizeText("3", grobold());
    TextStyle shadowed = grobold();
    shadowed.shadow = true;
    shadowed.shadowOffsetX = 2;
    shadowed.shadowOffsetY = -2;  // down and to the right
    const auto withShadow = rasterizeText("3", shadowed);
    ASSERT_TRUE(plain && withShadow);
    EXPECT_EQ(withShadow->width, plain->width + 2);
    EXPECT_EQ(withShadow->height, plain->height + 2);
    const InkBox plainInk = inkOf(*plain);
    const InkBox shadowInk = inkOf(*withShadow);
    // The glyph keeps its place while the shadow adds 2 columns on the right and 2 rows below.
    // Image rows count downwards, so a negative style offset raises bottom.
    EXPECT_EQ(shadowInk.left, plainInk.left);
    EXPECT_EQ(shadowInk.right, plainInk.right + 2);
    EXPECT_EQ(shadowInk.bottom, plainInk.bottom + 2);
}

TEST(TextRasterizer, BoxAlignsTheText) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        bool inkLeft, inkTop;
    };
    const Case cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top, true, true},
        {TextHAlignment::Right, TextVAlignment::Bottom, false, false},
    };
    for (const Case& c : cases) {
        TextStyle style = grobold(20);
        style.boxWidth = 300;
        style.boxHeight = 120;
        style.hAlignment = c.h;
        style.vAlignment = c.v;
        const auto image = rasterizeText("ab", style);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, 300);
        EXPECT_EQ(image->height, 120);
        const InkBox ink = inkOf(*image);
        // True means the whole text lies in the left or upper half; false shows just that its far
        // edge reaches the middle or beyond.
        EXPECT_EQ(ink.right < 150, c.inkLeft);
        EXPECT_EQ(ink.bottom < 60, c.inkTop);
    }
}

TEST(TextRasterizer, EmptyTextIsATransparentLineOfTheFontsHeight) {
    const auto image = rasterizeText("", grobold());
    ASSERT_TRUE(image);
    // Empty text still succeeds: the image has no columns but keeps a line's height.
    EXPECT_EQ(image->width, 0);
    EXPECT_GT(image->height, 20);
}

TEST(TextRasterizer, MissingFontLogsOneLineNamingItAndGivesNothing) {
    ScopedLogCapture capture;
    TextStyle style = grobold();
    style.fontFile = "fonts/NoSuchFont.ttf";
    EXPECT_FALSE(rasterizeText("x", style));
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("fonts/NoSuchFont.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
