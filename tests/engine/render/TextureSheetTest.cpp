/*
 * Checks that pictures packed into one shared texture keep to their own places, and that a change
 * to one is noticed where it is drawn and ignored elsewhere. The tests work through slot numbers:
 * put with -1 asks for a new slot, put with an earlier number rewrites that slot, and a returned
 * -1 means there was no room. Changes are followed through the texture's versions and regions,
 * then recorded frames, then the pixels of an offscreen target.
 */
#include "engine/render/FrameRecorder.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureSheet.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// Four bytes per pixel, so 10 x 6 gives 240 bytes. Callers may hand data() of the temporary
// straight to put, as the vector lives until that full expression ends.
std::vector<uint8_t> filled(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {r, g, b, 255});
    return pixels;
}

// Puts red in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. Channels are
// widened before shifting because 128 or more, moved up 24 bits, does not fit a signed int.
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

TEST(TextureSheetTest, PicturesGetTheirOwnSlotsWithATransparentBorder) {
    TextureSheet sheet(64, 64);
    const int red = sheet.put(-1, 10, 6, filled(10, 6, 255, 0, 0).data());
    const int blue = sheet.put(-1, 7, 6, filled(7, 6, 0, 0, 255).data());
    ASSERT_GE(red, 0);
    ASSERT_GE(blue, 0);
    const Texture& texture = *sheet.texture();
    for (int slot : {red, blue}) {
        const Rect r = sheet.pictureRect(slot);
        const int x0 = static_cast<int>(r.minX()), y0 = static_cast<int>(r.minY());
        const int x1 = static_cast<int>(r.maxX()), y1 = static_cast<int>(r.maxY());
        const uint32_t colour = slot == red ? rgba(255, 0, 0, 255) : rgba(0, 0, 255, 255);
        // Runs from one pixel before the picture to one past it, hence the <=: for the 10 x 6
        // picture that is 12 x 8 pixels, 60 coloured and 36 transparent.
        for (int y = y0 - 1; y <= y1; ++y) {
            for (int x = x0 - 1; x <= x1; ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                EXPECT_EQ(texture.pixelAt(x, y), inside ? colour : 0u) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(sheet.pictureRect(red).intersects(sheet.pictureRect(blue)));
}

TEST(TextureSheetTest, APictureThatStillFitsStaysInItsSlotAndOnlyThatPartChanges) {
    TextureSheet sheet(64, 64);
    const int a = sheet.put(-1, 10, 6, filled(10, 6, 255, 0, 0).data());
    const int b = sheet.put(-1, 10, 6, filled(10, 6, 0, 255, 0).data());
    Texture& texture = *sheet.texture();
    // Taken before the rewrite: afterwards the area of a must be newer than this, while the area
    // of b must keep the number read below.
    const uint64_t before = texture.getVersion();
    const Rect bRect = sheet.pictureRect(b);
    const uint64_t bVersion =
        texture.versionWithin(static_cast<int>(bRect.minX()), static_cast<int>(bRect.minY()), 10, 6);
    // Narrower: same slot, and the columns the old picture had beyond the new one are transparent again.
    EXPECT_EQ(sheet.put(a, 8, 6, filled(8, 6, 0, 0, 255).data()), a);
    const Rect aRect = sheet.pictureRect(a);
    EXPECT_EQ(aRect.size.width, 8);
    // Column 8 held red from the 10-wide picture, so zero here shows that the leftover was erased,
    // not merely left outside the new rectangle.
    EXPECT_EQ(texture.pixelAt(static_cast<int>(aRect.minX()) + 8, static_cast<int>(aRect.minY())), 0u);
    std::vector<Texture::Region> changed;
    ASSERT_TRUE(texture.regionsChangedSince(before, changed));
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_LE(changed[0].x, static_cast<int>(aRect.minX()));
    EXPECT_GE(changed[0].x + changed[0].width, static_cast<int>(aRect.maxX()));
    EXPECT_EQ(texture.versionWithin(static_cast<int>(bRect.minX()), static_cast<int>(bRect.minY()), 10, 6),
              bVersion);
    EXPECT_GT(texture.versionWithin(static_cast<int>(aRect.minX()), static_cast<int>(aRect.minY()), 8, 6),
              before);
    // A whole update hides the parts: everything counts as changed.
    texture.updatePixels(64, 64, std::vector<uint8_t>(64 * 64 * 4));
    EXPECT_FALSE(texture.regionsChangedSince(before, changed));
}

TEST(TextureSheetTest, APictureWithoutRoomGetsNoSlotAndFreedSlotsAreReused) {
    // Two 12 x 12 pictures side by side leave at most 8 of the 32 columns, too few for a third,
    // and a second row would need 24 of the 16 rows.
    TextureSheet sheet(32, 16);
    EXPECT_EQ(sheet.put(-1, 40, 4, filled(40, 4, 1, 2, 3).data()), -1);
    EXPECT_EQ(sheet.put(-1, 0, 4, nullptr), -1);
    const int first = sheet.put(-1, 12, 12, filled(12, 12, 1, 2, 3).data());
    const int second = sheet.put(-1, 12, 12, filled(12, 12, 1, 2, 3).data());
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(sheet.put(-1, 12, 12, filled(12, 12, 1, 2, 3).data()), -1);
    // Growing past its slot with no room elsewhere: the slot is given up.
    EXPECT_EQ(sheet.put(second, 20, 12, filled(20, 12, 1, 2, 3).data()), -1);
    EXPECT_EQ(sheet.slotsInUse(), 1);
    // The number lost by the failed growth is handed out again, so a caller must stop using a slot
    // once put has returned -1 for it.
    EXPECT_EQ(sheet.put(-1, 10, 12, filled(10, 12, 1, 2, 3).data()), second);
    sheet.release(first);
    EXPECT_EQ(sheet.put(-1, 12, 11, filled(12, 11, 1, 2, 3).data()), first);
}

// Draws `part` of the sheet's texture as an 8 x 8 square at (x, y).
void drawPart(Renderer& renderer, TextureSheet& sheet, int slot, float x, float y) {
    const Rect part = sheet.pictureRect(slot);
    Ref<Sprite> sprite =
        Sprite::createWithSpriteFrame(SpriteFrame::create(Ref<Texture>(sheet.texture()), part));
    // One factor serves both axes, 2 for a 4-wide part, so the result is square only when the part
    // is.
    sprite->setScale(8.0f / part.size.width);
    sprite->setPosition(x, y);
    sprite->visit(renderer, AffineTransform::identity(), DrawState{});
}

TEST(TextureSheetTest, AFrameIsUnchangedWhenOnlyAPartItDoesNotDrawChanged) {
    TextureSheet sheet(64, 64);
    const int drawn = sheet.put(-1, 4, 4, filled(4, 4, 255, 0, 0).data());
    const int other = sheet.put(-1, 4, 4, filled(4, 4, 0, 255, 0).data());
    FrameRecorder shown, next;
    shown.clear({0, 0, 0, 255});
    drawPart(shown, sheet, drawn, 20, 20);
    sheet.put(other, 4, 4, filled(4, 4, 0, 0, 255).data());
    next.clear({0, 0, 0, 255});
    drawPart(next, sheet, drawn, 20, 20);
    EXPECT_TRUE(next.sameAs(shown));
    // The part is drawn at the same position as before, so the difference must come from its new
    // pixels.
    sheet.put(drawn, 4, 4, filled(4, 4, 0, 0, 255).data());
    next.clear({0, 0, 0, 255});
    drawPart(next, sheet, drawn, 20, 20);
    EXPECT_FALSE(next.sameAs(shown));
}

// Each way of drawing keeps up with a part rewritten between two frames: SDL's upload of the part
// alone, and the fast paths' surface copy of that part.
TEST(TextureSheetTest, APartRewrittenBetweenFramesIsDrawnWithItsNewPixels) {
    for (OffscreenDrawing drawing :
         {OffscreenDrawing::Batched, OffscreenDrawing::FastPaths, OffscreenDrawing::SdlOnly}) {
        TextureSheet sheet(64, 64);
        const int left = sheet.put(-1, 4, 4, filled(4, 4, 255, 0, 0).data());
        const int right = sheet.put(-1, 4, 4, filled(4, 4, 0, 255, 0).data());
        auto target = OffscreenTarget::create(60, 30, drawing);
        ASSERT_TRUE(target);
        // The first frame draws green on the right; the second can show blue only if whatever the
        // renderer kept of the sheet is brought up to date, with red on the left surviving.
        for (int frame = 0; frame < 2; ++frame) {
            target->renderer().clear({0, 0, 0, 255});
            drawPart(target->renderer(), sheet, left, 15, 15);
            drawPart(target->renderer(), sheet, right, 45, 15);
            target->renderer().flush();
            if (frame == 0)
                sheet.put(right, 4, 4, filled(4, 4, 0, 0, 255).data());
        }
        EXPECT_EQ(target->pixel(15, 15), (Color4B{255, 0, 0, 255}));
        EXPECT_EQ(target->pixel(45, 15), (Color4B{0, 0, 255, 255}));
    }
}

}  // namespace
}  // namespace engine
