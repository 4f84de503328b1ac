#include "app/PictureSets.h"

#include <gtest/gtest.h>

namespace com::kolta {
namespace {

TEST(PictureSetsTest, TheSetNearestToTheFramesPixelsPerUnitIsChosen) {
    const engine::Size design(1136, 640);
    struct Case {
        engine::Size frame;
        float scale;
    };
    const Case cases[] = {
        {{1136, 640}, 1},   // the design size on a desktop window
        {{1280, 720}, 1},   // a browser at pixel ratio 1
        {{1703, 960}, 1},   // just under one and a half pixels per unit
        {{1704, 960}, 2},   // one and a half
        {{1920, 1080}, 2},  // a full-HD screen
        {{2532, 1170}, 2},  // a phone at pixel ratio 3, landscape
        {{1170, 2532}, 2},  // the same phone held upright: the longer side counts
        {{568, 320}, 1},    // smaller than the design
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureScaleForFrame(c.frame, design), c.scale) << c.frame.width << "x" << c.frame.height;
    EXPECT_EQ(pictureScaleForFrame({1920, 1080}, {0, 0}), 1);
}

}  // namespace
}  // namespace com::kolta
