#include "engine/render/FrameRecorder.h"
#include "engine/render/nodes/DrawNode.h"
#include "engine/render/nodes/Label.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/PartialRedraw.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int SIZE = 120;

Ref<Texture> pattern(int size, uint8_t alpha) {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            pixels.insert(pixels.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                         static_cast<uint8_t>((x ^ y) * 3), alpha});
    }
    return Texture::createWithPixels(size, size, std::move(pixels));
}

// A small moving scene: a background, a fish gliding right, a fish turning, a dot rising, a label
// counting and one that never changes.
struct MovingScene {
    Ref<Texture> background = pattern(SIZE, 255);
    Ref<Texture> fish = pattern(16, 170);
    Ref<Label> counter = Label::createWithTTF("0", "fonts/GROBOLD.ttf", 18);
    Ref<Label> title = Label::createWithTTF("Fin", "fonts/GROBOLD.ttf", 14);

    bool ready() const { return background && fish && counter && title; }

    void record(FrameRecorder& recorder, int frame) {
        recorder.clear({5, 10, 20, 255});
        Ref<Node> root = Node::create();
        Ref<Sprite> back = Sprite::createWithTexture(background);
        back->setPosition(60, 60);
        root->addChild(back);
        Ref<Sprite> glider = Sprite::createWithTexture(fish);
        glider->setPosition(10.0f + 7.3f * frame, 30);
        glider->setScale(0.8f);
        glider->setOpacity(200);
        root->addChild(glider);
        Ref<Sprite> turner = Sprite::createWithTexture(fish);
        turner->setPosition(90, 80);
        turner->setRotation(frame < 3 ? 0.0f : 15.0f * frame);
        root->addChild(turner);
        Ref<DrawNode> dot = DrawNode::create();
        dot->drawDot({30, 5.0f + 9 * frame}, 6, {1, 1, 0.5f, 0.6f});
        root->addChild(dot);
        counter->setString(std::to_string(frame / 2 * 10));
        counter->setPosition(40, 100);
        root->addChild(counter);
        title->setPosition(80, 10);
        root->addChild(title);
        root->visit(recorder, AffineTransform::identity(), DrawState{});
        root->removeAllChildren();
    }
};

int differingPixels(const OffscreenTarget& a, const OffscreenTarget& b, int size = SIZE) {
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            differing += !(a.pixel(x, y) == b.pixel(x, y));
    }
    return differing;
}

// Redrawing only the changed areas leaves every pixel as a whole redraw does, frame after frame, on a
// target that keeps its pixels and on one drawn through a canvas.
TEST(PartialRedrawTest, EveryFrameEqualsAWholeRedrawPixelForPixel) {
    MovingScene scene;
    ASSERT_TRUE(scene.ready());
    struct Way {
        OffscreenDrawing drawing;
        bool keepsPixels;
    };
    for (const Way way : {Way{OffscreenDrawing::FastPaths, true}, Way{OffscreenDrawing::Batched, true},
                          Way{OffscreenDrawing::Batched, false}}) {
        SCOPED_TRACE(static_cast<int>(way.drawing) * 10 + way.keepsPixels);
        auto whole = OffscreenTarget::create(SIZE, SIZE, way.drawing);
        auto partial = OffscreenTarget::create(SIZE, SIZE, way.drawing);
        ASSERT_TRUE(whole && partial);
        PartialRedraw redraw(partial->renderer(), way.keepsPixels);
        FrameRecorder shown, next;
        int partialFrames = 0;
        for (int frame = 0; frame < 8; ++frame) {
            scene.record(next, frame);
            next.replay(whole->renderer());
            whole->renderer().flush();
            redraw.draw(next, shown, frame == 0);
            float changed = 0;
            for (const Rect& a : redraw.changedAreas())
                changed += a.size.width * a.size.height;
            partialFrames += changed < SIZE * SIZE / 2;
            if (way.keepsPixels) {
                // What a window would show: only the changed areas of the surface.
                ASSERT_FALSE(redraw.changedAreas().empty());
            }
            EXPECT_EQ(differingPixels(*whole, *partial), 0) << "frame " << frame;
            std::swap(shown, next);
        }
        EXPECT_GE(partialFrames, 5);
    }
}

// A window may start keeping its pixels (its present stops swapping) or stop: the frame after the change
// is drawn whole, since what the output held after a swap is undefined. Here that output holds junk.
TEST(PartialRedrawTest, AChangeOfHowTheOutputKeepsPixelsDrawsTheNextFrameWhole) {
    MovingScene scene;
    ASSERT_TRUE(scene.ready());
    for (const bool keptFirst : {false, true}) {
        SCOPED_TRACE(keptFirst);
        auto whole = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
        auto partial = OffscreenTarget::create(SIZE, SIZE, OffscreenDrawing::Batched);
        ASSERT_TRUE(whole && partial);
        PartialRedraw redraw(partial->renderer(), keptFirst);
        FrameRecorder shown, next;
        for (int frame = 0; frame < 4; ++frame) {
            scene.record(next, frame);
            if (frame == 2) {
                partial->renderer().clear({250, 0, 250, 255});
                partial->renderer().flush();
                redraw.setKeepsPixels(!keptFirst);
            }
            redraw.draw(next, shown, frame == 0);
            next.replay(whole->renderer());
            whole->renderer().flush();
            EXPECT_EQ(differingPixels(*whole, *partial), 0) << "frame " << frame;
            std::swap(shown, next);
        }
    }
}

// Changes far apart are redrawn as areas of their own, up to MAX_AREAS (a box around two far corners
// would redraw most of the output); near ones share one area. Every frame still equals a whole redraw.
TEST(PartialRedrawTest, FarChangesKeepAreasOfTheirOwnAndNearOnesShareOne) {
    constexpr int WIDE = 400;
    const Ref<Texture> back = pattern(WIDE, 255);
    const Ref<Texture> fish = pattern(40, 255);
    ASSERT_TRUE(back && fish);
    auto record = [&](FrameRecorder& recorder, const std::vector<Vec2>& fishes, float shift) {
        recorder.clear({0, 0, 0, 255});
        Ref<Node> root = Node::create();
        Ref<Sprite> background = Sprite::createWithTexture(back);
        background->setPosition(WIDE / 2, WIDE / 2);
        root->addChild(background);
        for (const Vec2& at : fishes) {
            Ref<Sprite> sprite = Sprite::createWithTexture(fish);
            sprite->setPosition(at.x + shift, at.y);
            root->addChild(sprite);
        }
        root->visit(recorder, AffineTransform::identity(), DrawState{});
    };
    const std::vector<Vec2> corners = {{40, 40}, {360, 40}, {40, 360}, {360, 360}};
    struct Case {
        const char* name;
        std::vector<Vec2> fishes;
        size_t areas;
    };
    const Case cases[] = {
        {"four corners", corners, 4},
        {"two neighbours", {{100, 100}, {150, 100}}, 1},
        {"six far apart", {{40, 40}, {360, 40}, {40, 360}, {360, 360}, {200, 200}, {40, 200}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto whole = OffscreenTarget::create(WIDE, WIDE, OffscreenDrawing::Batched);
        auto partial = OffscreenTarget::create(WIDE, WIDE, OffscreenDrawing::Batched);
        ASSERT_TRUE(whole && partial);
        PartialRedraw redraw(partial->renderer(), true);
        FrameRecorder shown, next;
        record(shown, c.fishes, 0);
        redraw.draw(shown, shown, true);
        record(next, c.fishes, 3);
        redraw.draw(next, shown, false);
        EXPECT_EQ(redraw.changedAreas().size(), c.areas);
        float covered = 0;
        for (const Rect& a : redraw.changedAreas())
            covered += a.size.width * a.size.height;
        EXPECT_LT(covered, WIDE * WIDE / 4);
        next.replay(whole->renderer());
        whole->renderer().flush();
        EXPECT_EQ(differingPixels(*whole, *partial, WIDE), 0);
    }
}

TEST(PartialRedrawTest, DifferencesAreTheDrawsOneFrameHasAndTheOtherNot) {
    const Ref<Texture> fish = pattern(16, 255);
    auto record = [&](FrameRecorder& recorder, std::vector<float> xs, Color4B clear) {
        recorder.clear(clear);
        for (float x : xs) {
            Ref<Sprite> sprite = Sprite::createWithTexture(fish);
            sprite->setPosition(x, 50);
            sprite->visit(recorder, AffineTransform::identity(), DrawState{});
        }
    };
    FrameRecorder a, b;
    record(a, {10, 40, 70, 100}, {0, 0, 0, 255});
    record(b, {10, 40, 70, 100}, {0, 0, 0, 255});
    ASSERT_TRUE(b.differencesFrom(a));
    EXPECT_TRUE(b.differencesFrom(a)->empty());
    // One moved: its old and new place.
    record(b, {10, 45, 70, 100}, {0, 0, 0, 255});
    auto moved = b.differencesFrom(a);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->size(), 2u);
    EXPECT_EQ((*moved)[0].midX() + (*moved)[1].midX(), 85);
    // One added in the middle, one removed at the end: the rest still match.
    record(b, {10, 40, 55, 70}, {0, 0, 0, 255});
    auto changed = b.differencesFrom(a);
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->size(), 2u);
    EXPECT_EQ((*changed)[0].midX(), 55);
    EXPECT_EQ((*changed)[1].midX(), 100);
    // Another clear colour changes everything.
    record(b, {10, 40, 70, 100}, {0, 0, 1, 255});
    EXPECT_FALSE(b.differencesFrom(a));
}

}  // namespace
}  // namespace engine
