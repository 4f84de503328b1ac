/*
 * Draws shapes and a colour layer into the fixture's offscreen frame and checks pixels against the
 * geometry. Design y runs up while pixel rows run down, so the test that scans the frame converts
 * each row and the others go through at().
 */
#include "OffscreenFixture.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/LayerColor.h"

#include <cmath>

namespace engine {
namespace {

using DrawNodeTest = OffscreenFixture;

bool lit(Color4B c) {
    return c.r > 128;
}

TEST_F(DrawNodeTest, SegmentCoversItsRadiusAndNothingBeyondOnePixelMore) {
    auto node = DrawNode::create();
    const Vec2 a{50, 100}, b{150, 100};
    const float radius = 10;
    node->drawSegment(a, b, radius, Color4F{1, 0, 0, 1});
    render(*node);
    // Distance from a pixel centre to the segment.
    auto distance = [&](Vec2 p) {
        const Vec2 d = b - a;
        // Clamping t to the segment gives it round ends: for p = (170, 100), t is 1.2, taken as 1,
        // and the distance is 20, measured from b.
        const float t =
            std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y), 0.0f, 1.0f);
        return p.distance(a + d * t);
    };
    int covered = 0;
    for (int py = 0; py < SIZE; ++py) {
        for (int px = 0; px < SIZE; ++px) {
            // Row 0 is the top, with its centre at y = 199.5.
            const Vec2 centre{px + 0.5f, SIZE - py - 0.5f};
            const bool on = lit(target_->pixel(px, py));
            const float d = distance(centre);
            // Pixels within one unit of the edge may go either way and are judged only by the
            // total area.
            if (d <= radius - 1) {
                ASSERT_TRUE(on) << "uncovered at " << centre.x << "," << centre.y;
            }
            if (d > radius + 1) {
                ASSERT_FALSE(on) << "covered at " << centre.x << "," << centre.y;
            }
            covered += on;
        }
    }
    // Area of the capsule: 100 × 20 + π × 10².
    EXPECT_NEAR(covered, 2000 + 314, 80);
}

TEST_F(DrawNodeTest, DotsFollowTheNodeTransformAndOpacity) {
    auto node = DrawNode::create();
    node->drawDot({0, 0}, 5, Color4F{1, 1, 1, 1});
    node->setPosition(60, 40);
    node->setScale(2);
    node->setOpacity(128);
    render(*node);
    EXPECT_NEAR(at(60, 40).r, 128, 2);
    EXPECT_NEAR(at(60 + 8, 40).r, 128, 2);  // radius 5 scaled to 10
    EXPECT_EQ(at(60 + 12, 40).r, 0);
    node->clear();
    render(*node);
    EXPECT_EQ(at(60, 40).r, 0);
}

TEST_F(DrawNodeTest, ColourLayerFillsItsContentSizeTinted) {
    auto layer = LayerColor::create({0, 0, 255, 255}, 50, 30);
    layer->setPosition(10, 20);
    render(*layer);
    // The layer starts at its position, so it covers x 10 to 60 and y 20 to 50; the probes lie two
    // units inside and outside.
    EXPECT_EQ(at(12, 22), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(58, 48), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(at(62, 22).b, 0);
    EXPECT_EQ(at(12, 52).b, 0);
}

}  // namespace
}  // namespace engine
