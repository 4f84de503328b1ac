/*
 * Checks the measured size, the rendering count and the drawn pixels of labels made from a font
 * file. The drawing tests use a 200 x 200 target that is cleared to black before each draw, while
 * the missing font test needs no target and reads the captured log instead.
 */
#include "OffscreenFixture.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/render/nodes/Label.h"

namespace engine {
namespace {

using LabelTest = OffscreenFixture;

TEST_F(LabelTest, OutlineMakesTheLabelWider) {
    auto plain = Label::createWithTTF("100", "fonts/GROBOLD.ttf", 35);
    auto outlined = Label::createWithTTF("100", "fonts/GROBOLD.ttf", 35);
    ASSERT_TRUE(plain && outlined);
    outlined->enableOutline({0, 0, 0, 255}, 2);
    // The outline of 2 is added on both the left and the right, hence 2 + 2 = 4.
    EXPECT_EQ(outlined->getContentSize().width, plain->getContentSize().width + 4);
}

TEST_F(LabelTest, IsRenderedAgainOnlyWhenTextOrStyleChange) {
    auto label = Label::createWithTTF("1", "fonts/GROBOLD.ttf", 30);
    ASSERT_TRUE(label);
    const int initial = label->getRenderCount();
    label->setString("1");
    // Setting the same text and an outline of width 0 changes nothing, and drawing twice must not
    // raise the count either.
    label->enableOutline({0, 0, 0, 255}, 0);
    render(*label);
    render(*label);
    EXPECT_EQ(label->getRenderCount(), initial);
    const float narrow = label->getContentSize().width;
    label->setString("1000");
    EXPECT_EQ(label->getRenderCount(), initial + 1);
    EXPECT_GT(label->getContentSize().width, narrow);
    EXPECT_EQ(label->getString(), "1000");
}

TEST_F(LabelTest, DrawsInsideItsContentRectangleAroundTheAnchor) {
    auto label = Label::createWithTTF("H", "fonts/GROBOLD.ttf", 60);
    ASSERT_TRUE(label);
    label->setTextColor({255, 255, 0, 255});
    label->setPosition(100, 100);
    render(*label);
    const Size size = label->getContentSize();
    int inside = 0;
    for (int py = 0; py < SIZE; ++py) {
        for (int px = 0; px < SIZE; ++px) {
            const Color4B c = target_->pixel(px, py);
            // Skips the background and the faint edge pixels. Brighter edge pixels are checked for
            // place only, and those with full red for the exact colour too.
            if (c.r < 128)
                continue;
            if (c.r == 255) {
                ASSERT_EQ(c, (Color4B{255, 255, 0, 255}));
            }
            // The centre of the pixel in design units, where y runs up: row 0 gives 199.5 and row
            // 199 gives 0.5.
            const float x = px + 0.5f, y = SIZE - py - 0.5f;
            ASSERT_LE(std::abs(x - 100), size.width / 2 + 1);
            ASSERT_LE(std::abs(y - 100), size.height / 2 + 1);
            ++inside;
        }
    }
    // Without a minimum, an empty frame would pass the loop.
    EXPECT_GT(inside, 300);
}

// On a dense screen (the double-density picture set in use) text is rendered at two pixels per unit and
// keeps about its plain size.
TEST_F(LabelTest, TextFollowsTheDensityOfThePictureSet) {
    auto plain = Label::createWithTTF("SCORE: 10", "fonts/GROBOLD.ttf", 30);
    FileLookup::instance().setScaleLimit(2);
    auto dense = Label::createWithTTF("SCORE: 10", "fonts/GROBOLD.ttf", 30);
    // The lookup is shared, so the limit goes back to 1 before the assertion, which could leave
    // the test early.
    FileLookup::instance().setScaleLimit(1);
    ASSERT_TRUE(plain && dense);
    EXPECT_NEAR(dense->getTextureRect().size.width, 2 * plain->getTextureRect().size.width, 4);
    EXPECT_NEAR(dense->getTextureRect().size.height, 2 * plain->getTextureRect().size.height, 4);
    EXPECT_NEAR(dense->getContentSize().width, plain->getContentSize().width, 2);
    EXPECT_NEAR(dense->getContentSize().height, plain->getContentSize().height, 2);
}

TEST(LabelFont, MissingFontLogsOneLineNamingItAndCreatesNothing) {
    ScopedLogCapture capture;
    EXPECT_FALSE(Label::createWithTTF("x", "fonts/Missing.ttf", 20));
    // Has to stop the test on failure, as the next line reads the first entry.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("fonts/Missing.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
