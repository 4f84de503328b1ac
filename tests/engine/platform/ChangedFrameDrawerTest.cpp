// The window's and the page's drawing: a frame like the one on screen draws nothing, a changed one
// redraws only where it changed and ends as a whole redraw would, and a whole redraw can be asked for.
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/ChangedFrameDrawer.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int WIDTH = 284, HEIGHT = 160;

int differingPixels(const OffscreenTarget& a, const OffscreenTarget& b) {
    int differing = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x)
            differing += !(a.pixel(x, y) == b.pixel(x, y));
    }
    return differing;
}

float areaOf(const std::vector<Rect>& areas) {
    float sum = 0;
    for (const Rect& a : areas)
        sum += a.size.width * a.size.height;
    return sum;
}

TEST(ChangedFrameDrawerTest, DrawsOnlyWhatChangedAndNothingForTheSameFrame) {
    // A target that keeps its pixels (the software window) and one drawn through a canvas (GL, WebGL).
    for (const bool keepsPixels : {true, false}) {
        SCOPED_TRACE(keepsPixels ? "keeps pixels" : "canvas");
        HeadlessRunner runner({WIDTH, HEIGHT});
        Director& director = Director::instance();
        auto scene = Scene::create();
        scene->addChild(LayerColor::create({20, 40, 90, 255}, 1136, 640));
        auto fish = LayerColor::create({250, 200, 40, 255}, 40, 40);
        fish->setPosition(100, 100);
        scene->addChild(fish);
        runner.run(scene);
        runner.step();

        auto target = OffscreenTarget::create(WIDTH, HEIGHT, OffscreenDrawing::Batched);
        auto whole = OffscreenTarget::create(WIDTH, HEIGHT, OffscreenDrawing::Batched);
        ASSERT_TRUE(target && whole);
        ChangedFrameDrawer drawer(target->renderer(), keepsPixels);
        ASSERT_TRUE(drawer.draw(director));
        EXPECT_EQ(areaOf(drawer.changedAreas()), WIDTH * HEIGHT);

        // Nothing moved: nothing is drawn.
        runner.step();
        target->renderer().resetCounts();
        EXPECT_FALSE(drawer.draw(director));
        EXPECT_EQ(target->renderer().counts().drawOperations(), 0);

        // The fish moves: only around it, and the picture is the whole redraw's.
        fish->setPosition(130, 100);
        runner.step();
        ASSERT_TRUE(drawer.draw(director));
        EXPECT_GT(areaOf(drawer.changedAreas()), 0);
        EXPECT_LT(areaOf(drawer.changedAreas()), WIDTH * HEIGHT / 4);
        drawRunningScene(*whole);
        EXPECT_EQ(differingPixels(*target, *whole), 0);

        // Asked for (an exposed or resized output): the same frame is drawn whole once.
        drawer.redrawWhole();
        ASSERT_TRUE(drawer.draw(director));
        EXPECT_EQ(areaOf(drawer.changedAreas()), WIDTH * HEIGHT);
        EXPECT_FALSE(drawer.draw(director));
        EXPECT_EQ(differingPixels(*target, *whole), 0);
    }
}

}  // namespace
}  // namespace engine
