/*
 * Draws the same small scenes into two 120 x 120 offscreen targets, one that batches and one that
 * submits every draw as its own call, then compares the submitted counts and all the pixels. A low
 * count is worth nothing if the picture differs, so both are checked for the same scene. The
 * scenes are node trees visited with an identity transform, and the batched renderer is flushed
 * before its count is read. The last test uses a batched target alone and changes a texture
 * between two draws.
 */
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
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

// One draw of a scene: a turned 16 x 16 sprite from texture 'a' (the sheet, its left or right picture)
// or 'b', or a round dot ('-', untextured), all partly transparent so that their order shows.
struct Item {
    // Anything other than '-' and 'a' is drawn from texture 'b'.
    char kind;
    float x, y;
};

struct Case {
    const char* name;
    std::vector<Item> items;
    // Calls expected from the batching renderer; the other one must submit one per item.
    int batchedCalls;
};

// Leaves the draws unflushed, so a caller has to flush a batching renderer before reading its
// count.
void drawScene(SdlRenderer& renderer, const std::vector<Item>& items, const Ref<Texture>& a,
               const Ref<Texture>& b) {
    renderer.clear({10, 20, 30, 255});
    Ref<Node> root = Node::create();
    int index = 0;
    for (const Item& item : items) {
        Ref<Node> node;
        if (item.kind == '-') {
            Ref<DrawNode> dot = DrawNode::create();
            dot->drawDot({0, 0}, 9, {0.2f, 0.4f, 1, 0.6f});
            node = dot;
        } else {
            // The index counts every item, dots and 'b' sprites included, so an even place in the
            // list takes the left picture and an odd one the right. Both pictures belong to one
            // texture, so they can still share a batch.
            auto frame = item.kind == 'a' ? SpriteFrame::create(a, Rect(index % 2 ? 16.0f : 0.0f, 0, 16, 16))
                                          : SpriteFrame::createWithTexture(b);
            Ref<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
            // Turned, so that every draw is triangles with and without batching.
            sprite->setRotation(20);
            sprite->setOpacity(170);
            node = sprite;
        }
        node->setPosition(item.x, item.y);
        root->addChild(node);
        ++index;
    }
    root->visit(renderer, AffineTransform::identity(), DrawState{});
}

// A draw moves into an earlier batch of its texture only past batches that draw nowhere near it, so
// the batched frame equals the frame drawn one call per draw, pixel for pixel.
TEST(BatchingTest, DrawsJoinTheLatestBatchOfTheirTextureOnlyPastBatchesTheyDoNotOverlap) {
    const Ref<Texture> a = sheet();
    const Ref<Texture> b = Texture::createWithPixels(16, 16, std::vector<uint8_t>(16 * 16 * 4, 200));
    ASSERT_TRUE(a && b);
    // In the fourth case 'a' at 20 opens a batch and 'b' at 60 a second; 'a' at 100 joins the
    // first, as 'b' is 40 units away. 'b' at (100, 38) joins the second, which is drawn after that
    // 'a' anyway. The last 'a' at (60, 38) overlaps 'b' at (60, 30), so it needs a third call. In
    // the fifth case the closing 'a' overlaps the dot at (30, 60) and costs the fourth call.
    const std::vector<Case> cases = {
        {"consecutive draws of one texture", {{'a', 15, 30}, {'a', 32, 30}, {'a', 49, 30}}, 1},
        {"past a dot that touches none of them",
         {{'a', 20, 30}, {'a', 50, 30}, {'-', 35, 80}, {'a', 80, 30}},
         2},
        {"a chain of overlapping draws keeps its order",
         {{'a', 20, 30}, {'b', 28, 30}, {'a', 36, 30}, {'b', 44, 30}},
         4},
        {"joins past one batch, not past another",
         {{'a', 20, 30}, {'b', 60, 30}, {'a', 100, 30}, {'b', 100, 38}, {'a', 60, 38}},
         3},
        {"a dot over two textures, more of both away from it, then one over the dot",
         {{'a', 20, 60},
          {'b', 40, 60},
          {'-', 30, 60},
          {'a', 90, 20},
          {'b', 90, 100},
          {'-', 30, 100},
          {'a', 30, 66}},
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto batched = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
        auto single = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
        ASSERT_TRUE(batched && single);
        drawScene(batched->renderer(), c.items, a, b);
        batched->renderer().flush();
        drawScene(single->renderer(), c.items, a, b);
        // The clear is not counted, so seven items give exactly seven calls.
        EXPECT_EQ(single->renderer().counts().submitted, static_cast<int>(c.items.size()));
        EXPECT_EQ(batched->renderer().counts().submitted, c.batchedCalls);
        int differing = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x)
                differing += !(batched->pixel(x, y) == single->pixel(x, y));
        }
        EXPECT_EQ(differing, 0);
    }
}

// Labels share one texture sheet, so four of them batch into one call around a line drawn over one.
TEST(BatchingTest, LabelsDrawFromOneTextureAndKeepTheirPixels) {
    // ASSERT_TRUE returns from the lambda only, which therefore has to return void; the checks
    // after both draws still run.
    auto draw = [](OffscreenTarget& target) {
        target.renderer().clear({10, 20, 30, 255});
        Ref<Node> root = Node::create();
        const char* texts[4] = {"Ab", "12", "xy", "Q9"};
        const Vec2 places[4] = {{30, 30}, {90, 30}, {30, 90}, {90, 90}};
        for (int i = 0; i < 4; ++i) {
            Ref<Label> label = Label::createWithTTF(texts[i], "fonts/GROBOLD.ttf", 22);
            ASSERT_TRUE(label);
            label->setPosition(places[i]);
            root->addChild(label);
            // The line comes after the second label and crosses the first at y 30. The last two
            // labels are at y 90, clear of it, so they can join the first batch: one call for the
            // labels and one for the line.
            if (i == 1) {
                Ref<DrawNode> line = DrawNode::create();
                line->drawSegment({5, 30}, {55, 30}, 3, {1, 1, 1, 0.7f});
                root->addChild(line);
            }
        }
        root->visit(target.renderer(), AffineTransform::identity(), DrawState{});
        target.renderer().flush();
    };
    auto batched = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
    auto single = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::SdlOnly);
    ASSERT_TRUE(batched && single);
    draw(*batched);
    draw(*single);
    EXPECT_EQ(single->renderer().counts().submitted, 5);
    EXPECT_EQ(batched->renderer().counts().submitted, 2);
    int differing = 0, lit = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            differing += !(batched->pixel(x, y) == single->pixel(x, y));
            // The clear colour has red 10, so bright pixels can only come from the draws; two
            // equal but empty frames would fail the check below.
            lit += single->pixel(x, y).r > 128;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(lit, 200);
}

// Both sprites use one texture object, red for the first draw and blue for the second. A batch
// that read the texture only when submitted would paint both blue.
TEST(BatchingTest, ATextureChangedInsideABatchIsDrawnWithThePixelsOfEachDraw) {
    Ref<Texture> texture = Texture::createWithPixels(1, 1, {255, 0, 0, 255});
    auto target = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
    ASSERT_TRUE(texture && target);
    target->renderer().clear({0, 0, 0, 255});
    Ref<Sprite> left = Sprite::createWithTexture(texture);
    left->setScale(20);
    left->setPosition(20, 60);
    left->visit(target->renderer(), AffineTransform::identity(), DrawState{});
    texture->updatePixels(1, 1, {0, 0, 255, 255});
    Ref<Sprite> right = Sprite::createWithTexture(texture);
    right->setScale(20);
    right->setPosition(90, 60);
    right->visit(target->renderer(), AffineTransform::identity(), DrawState{});
    EXPECT_EQ(target->pixel(20, 60), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(target->pixel(90, 60), (Color4B{0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine
