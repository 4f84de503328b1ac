// A held frame (a watched replay keeps the frame its game was recorded at): the host's resizes no
// longer reach the game, the frame is shown whole in the output with black bars, and touches map
// through the same view.
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdl/OffscreenHost.h"
#include "engine/render/nodes/LayerColor.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

TEST(HeldFrameTest, TheHostsResizesOnlyChangeTheOutputUntilTheFrameIsReleased) {
    HeadlessRunner runner({1920, 1080});
    Director& director = Director::instance();
    int resizes = 0;
    director.setResizeHandler([&resizes] { ++resizes; });

    director.holdFrameSize({1136, 640});
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(director.getFrameSize(), Size(1136, 640));
    EXPECT_EQ(director.getOutputSize(), Size(1920, 1080));

    runner.resize({800, 1200});
    runner.resize({2560, 1080});
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(director.getFrameSize(), Size(1136, 640));
    EXPECT_EQ(director.getVisibleSize(), Size(1136, 640));
    EXPECT_EQ(director.getOutputSize(), Size(2560, 1080));

    // A resize the recording made changes the held frame.
    director.holdFrameSize({1024, 768});
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(director.getFrameSize(), Size(1024, 768));
    EXPECT_EQ(director.getOutputSize(), Size(2560, 1080));

    director.releaseFrameSize();
    EXPECT_EQ(resizes, 3);
    EXPECT_FALSE(director.isFrameSizeHeld());
    EXPECT_EQ(director.getFrameSize(), Size(2560, 1080));
    EXPECT_EQ(director.getOutputSize(), Size(2560, 1080));
}

TEST(HeldFrameTest, TheFrameIsFittedWholeAndCentredAndTouchesMapThroughIt) {
    struct Case {
        Size output;
        Rect picture;
    };
    const std::vector<Case> cases = {
        {{2532, 1170}, {{227.6f, 0}, {2076.8f, 1170}}},  // a wider phone: bars left and right
        {{1000, 1000}, {{0, 218.3f}, {1000, 563.4f}}},   // square: bars above and below
        {{568, 320}, {{0, 0}, {568, 320}}},              // the same shape: no bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.width << "x" << c.output.height);
        HeadlessRunner runner(c.output);
        Director& director = Director::instance();
        director.holdFrameSize({1136, 640});
        const Director::FrameView view = director.getFrameView();
        EXPECT_NEAR(view.picture.minX(), c.picture.minX(), 0.1f);
        EXPECT_NEAR(view.picture.minY(), c.picture.minY(), 0.1f);
        EXPECT_NEAR(view.picture.size.width, c.picture.size.width, 0.1f);
        EXPECT_NEAR(view.picture.size.height, c.picture.size.height, 0.1f);
        // The picture's top-left and bottom-right corners are the visible area's corners.
        const Vec2 topLeft = director.convertFramePointToDesign(view.picture.origin);
        const Vec2 bottomRight =
            director.convertFramePointToDesign({view.picture.maxX(), view.picture.maxY()});
        EXPECT_NEAR(topLeft.x, 0, 0.01f);
        EXPECT_NEAR(topLeft.y, 640, 0.01f);
        EXPECT_NEAR(bottomRight.x, 1136, 0.01f);
        EXPECT_NEAR(bottomRight.y, 0, 0.01f);
    }
}

// A scene whose colour reaches far past the visible area, as full-screen art and swimmers do.
Ref<Scene> sceneSpillingOver() {
    auto scene = Scene::create();
    auto colour = LayerColor::create({200, 30, 30, 255}, 5000, 5000);
    colour->setPosition(-2000, -2000);
    scene->addChild(colour);
    return scene;
}

TEST(HeldFrameTest, TheBarsArePaintedBlackOverWhatTheSceneDrewBeyondTheFrame) {
    struct Case {
        int width, height;
        // A pixel in a bar, and one in the picture.
        int barX, barY;
        int pictureX, pictureY;
    };
    for (const Case& c : std::vector<Case>{{400, 400, 200, 20, 200, 200},
                                           {400, 400, 200, 385, 10, 200},
                                           {800, 200, 10, 100, 400, 100},
                                           {800, 200, 790, 190, 230, 10}}) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " bar at " << c.barX << "," << c.barY);
        HeadlessRunner runner({1136, 640});
        Director& director = Director::instance();
        runner.run(sceneSpillingOver());
        director.holdFrameSize({1136, 640});
        runner.resize({static_cast<float>(c.width), static_cast<float>(c.height)});
        auto target = OffscreenTarget::create(c.width, c.height);
        ASSERT_TRUE(target);
        drawRunningScene(*target);
        EXPECT_EQ(target->pixel(c.barX, c.barY), (Color4B{0, 0, 0, 255}));
        EXPECT_EQ(target->pixel(c.pictureX, c.pictureY), (Color4B{200, 30, 30, 255}));
    }
}

}  // namespace
}  // namespace engine
