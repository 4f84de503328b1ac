/*
 * Checks that the renderer joins consecutive draws of one texture into a single submitted call
 * without changing a pixel. The first test draws one scene twice, batched and through SDL alone,
 * and compares call counts and every pixel. The second changes a texture between two draws that
 * could share a batch and reads back both colours.
 */
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 120;

// Two 16 x 16 pictures side by side in one 32 x 16 sheet: red on the left, green on the right.
Ref<Texture> sheet() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x)
            pixels.insert(pixels.end(), {static_cast<uint8_t>(x < 16 ? 230 : 20),
                                         static_cast<uint8_t>(x < 16 ? 30 : 200), 40, 255});
    }
    return Texture::createWithPixels(32, 16, std::move(pixels));
}

// Turned sprites (so that every draw is triangles in both modes) from the sheet, a coloured segment in
// between, then more sprites from the sheet.
void drawScene(SdlRenderer& renderer, const Ref<Texture>& texture) {
    renderer.clear({10, 20, 30, 255});
    Ref<Node> root = Node::create();
    for (int i = 0; i < 6; ++i) {
        // Even sprites show the red half and odd ones the green, so a batch has to join different
        // parts of one texture.
        auto frame = SpriteFrame::create(texture, Rect(i % 2 ? 16.0f : 0.0f, 0, 16, 16));
        Ref<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(15.0f + 17 * i, i < 3 ? 30.0f : 80.0f);
        sprite->setRotation(20);
        root->addChild(sprite);
        // The segment has no texture, so it breaks the run after sprites 0 to 2, and sprites 3 to
        // 5 start a new one.
        if (i == 2) {
            Ref<DrawNode> shape = DrawNode::create();
            shape->drawSegment({5, 55}, {110, 55}, 4, {0.2f, 0.4f, 1, 0.5f});
            root->addChild(shape);
        }
    }
    root->visit(renderer, AffineTransform::identity(), DrawState{});
}

TEST(BatchingTest, ConsecutiveDrawsOfOneTextureAreOneCallWithTheSamePixels) {
    const Ref<Texture> texture = sheet();
    ASSERT_TRUE(texture);
    auto batched = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
    auto single = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
    ASSERT_TRUE(batched && single);
    drawScene(batched->renderer(), texture);
    // Submits the run still being collected; without it the last three sprites would be missing
    // from the count below.
    batched->renderer().flush();
    drawScene(single->renderer(), texture);
    EXPECT_EQ(single->renderer().counts().submitted, 7);
    // Three sprites, the segment, three sprites.
    EXPECT_EQ(batched->renderer().counts().submitted, 3);
    int differing = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x)
            differing += !(batched->pixel(x, y) == single->pixel(x, y));
    }
    EXPECT_EQ(differing, 0);
}

TEST(BatchingTest, ATextureChangedInsideABatchIsDrawnWithThePixelsOfEachDraw) {
    Ref<Texture> texture = Texture::createWithPixels(1, 1, {255, 0, 0, 255});
    auto target = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
    ASSERT_TRUE(texture && target);
    target->renderer().clear({0, 0, 0, 255});
    Ref<Sprite> left = Sprite::createWithTexture(texture);
    left->setScale(20);
    left->setPosition(20, 60);
    left->visit(target->renderer(), AffineTransform::identity(), DrawState{});
    // The left sprite may still be waiting in the batch. It has to go out with the old red pixel
    // before this update lands, or both squares would come out blue.
    texture->updatePixels(1, 1, {0, 0, 255, 255});
    Ref<Sprite> right = Sprite::createWithTexture(texture);
    right->setScale(20);
    right->setPosition(90, 60);
    right->visit(target->renderer(), AffineTransform::identity(), DrawState{});
    // Row 60 of 120 is the middle, so it meets the squares whether rows count up or down.
    EXPECT_EQ(target->pixel(20, 60), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(target->pixel(90, 60), (Color4B{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
