/*
 * Checks how a design width fixed at 1136 turns a window's pixel size into a visible size, a frame
 * scale and design coordinates. Each test first builds a HeadlessRunner with a frame size, which
 * sets up the Director singleton, and then reads the results from the Director or from a new
 * scene.
 */
#include "engine/platform/Director.h"
#include "engine/platform/HeadlessRunner.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

struct ResolutionCase {
    Size frame;
    Size visible;
};

TEST(DesignResolutionTest, FixedWidthShowsTheWholeWidthAndFollowsTheAspect) {
    // The visible height is frame height * 1136 / frame width: 1024x768 gives 768 * 1136 / 1024 =
    // 852, more than the design height of 640, while 1920x1080 gives 639, slightly less.
    const std::vector<ResolutionCase> cases = {
        {{1136, 640}, {1136, 640}},        {{1920, 1080}, {1136, 639}},     {{1024, 768}, {1136, 852}},
        {{2220, 1080}, {1136, 552.6486f}}, {{960, 640}, {1136, 757.3333f}}, {{2272, 1280}, {1136, 640}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        HeadlessRunner runner(c.frame);
        Director& director = Director::instance();
        EXPECT_FLOAT_EQ(director.getVisibleSize().width, c.visible.width);
        EXPECT_NEAR(director.getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_EQ(director.getVisibleOrigin(), Vec2(0, 0));
        EXPECT_EQ(director.getDesignResolutionSize(), Size(1136, 640));
        EXPECT_FLOAT_EQ(director.getFrameScale(), c.frame.width / 1136.0f);
    }
}

TEST(DesignResolutionTest, FramePointsMapToDesignPointsWithYUp) {
    HeadlessRunner runner({1920, 1080});
    Director& director = Director::instance();
    const float s = 1136.0f / 1920.0f;
    struct PointCase {
        Vec2 pixel;
        Vec2 design;
    };
    // Pixel y grows downwards and design y upwards, so y is flipped before scaling: pixel (1920,
    // 540) becomes ((1920, 1080 - 540) * 1136 / 1920) = (1136, 319.5).
    for (const auto& c : std::vector<PointCase>{{{0, 1080}, {0, 0}},
                                                {{0, 0}, {0, 639}},
                                                {{1920, 540}, {1136, 319.5f}},
                                                {{960, 1080 - 100}, {960 * s, 100 * s}}}) {
        const Vec2 p = director.convertFramePointToDesign(c.pixel);
        EXPECT_NEAR(p.x, c.design.x, 1e-3);
        EXPECT_NEAR(p.y, c.design.y, 1e-3);
    }
}

TEST(DesignResolutionTest, LayersAndScenesTakeTheVisibleSize) {
    HeadlessRunner runner({1024, 768});
    // The height must be the visible 852, not the design 640.
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1136, 852));
}

}  // namespace
}  // namespace engine
