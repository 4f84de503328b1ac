/*
 * Checks how a sprite frame's rectangle in a texture becomes a quad with texture coordinates. A
 * table of frames goes through SpriteFrame::create and placeFrame, and the quad, the corner
 * coordinates and the results of uvAt are compared with the table.
 */
#include "engine/scene/FramePlacement.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PlacementCase {
    std::string name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
    Rect quad;
    std::array<Vec2, 4> uv;  // bottom-left, bottom-right, top-right, top-left
};

// A 16 x 8 texture throughout, so texture coordinates are sixteenths across and eighths down.
TEST(FramePlacementTest, PlacesTheStoredPartAndMapsItsCorners) {
    // The trimmed frame is centred in its 10 x 8 original and then shifted: x = (10 - 6) / 2 + 1 =
    // 3, y = (8 - 4) / 2 - 1 = 1. The rotated one takes up 4 x 6 texels from (2, 1), and the
    // picture's bottom edge runs down the stored left side, from v 1/8 to 7/8 at u 2/16.
    const std::vector<PlacementCase> cases = {
        {"whole texture", {0, 0, 16, 8}, false, {}, {}, {0, 0, 16, 8}, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}},
        {"trimmed and offset",
         {4, 2, 6, 4},
         false,
         {1, -1},
         {10, 8},
         {3, 1, 6, 4},
         {{{0.25f, 0.75f}, {0.625f, 0.75f}, {0.625f, 0.25f}, {0.25f, 0.25f}}}},
        {"rotated: 6 x 4 stored as 4 x 6",
         {2, 1, 6, 4},
         true,
         {},
         {},
         {0, 0, 6, 4},
         {{{0.125f, 0.125f}, {0.125f, 0.875f}, {0.375f, 0.875f}, {0.375f, 0.125f}}}},
    };
    const Ref<Texture> texture = Texture::createWithPixels(16, 8, std::vector<uint8_t>(16 * 8 * 4));
    ASSERT_TRUE(texture);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<SpriteFrame> frame = SpriteFrame::create(texture, c.rect, c.rotated, c.offset, c.original);
        const FramePlacement placement = placeFrame(*frame);
        EXPECT_EQ(placement.quad, c.quad);
        const std::array<Vec2, 4> corners = placement.corners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(placement.uv[i], c.uv[i]) << "corner " << i;
            EXPECT_EQ(placement.uvAt(corners[i]), c.uv[i]) << "corner " << i;
        }
        // The quad's centre must map to the midpoint of two opposite corners, so uvAt has to
        // interpolate and not just return corner values.
        const Vec2 centre{c.quad.midX(), c.quad.midY()};
        const Vec2 expectedCentre = (c.uv[0] + c.uv[2]) * 0.5f;
        EXPECT_FLOAT_EQ(placement.uvAt(centre).x, expectedCentre.x);
        EXPECT_FLOAT_EQ(placement.uvAt(centre).y, expectedCentre.y);
    }
}

}  // namespace
}  // namespace engine
