// The game's sprite sheet loads and holds the coin frames inside its picture.
#include "LaunchSearchPaths.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>
#include <string>

namespace com::kolta::deepfin::assettest {
namespace {

constexpr int COIN_FRAME_COUNT = 6;

TEST(SpriteSheetTest, CoinFramesLieInsideTheSheetPicture) {
    useLaunchSearchPaths();
    auto& cache = engine::SpriteFrameCache::instance();
    cache.removeSpriteFrames();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("animation.plist"));
    for (int n = 1; n <= COIN_FRAME_COUNT; ++n) {
        const std::string name = "coin_animation_" + std::to_string(n) + ".png";
        const auto frame = cache.getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        ASSERT_NE(frame->getTexture(), nullptr) << name;
        const engine::Rect rect = frame->getRect();
        // A rotated frame is stored turned a quarter, so it covers the rectangle's height by its width.
        const float width = frame->isRotated() ? rect.size.height : rect.size.width;
        const float height = frame->isRotated() ? rect.size.width : rect.size.height;
        EXPECT_GT(width, 0) << name;
        EXPECT_GT(height, 0) << name;
        EXPECT_GE(rect.origin.x, 0) << name;
        EXPECT_GE(rect.origin.y, 0) << name;
        EXPECT_LE(rect.origin.x + width, frame->getTexture()->getWidth()) << name;
        EXPECT_LE(rect.origin.y + height, frame->getTexture()->getHeight()) << name;
    }
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
