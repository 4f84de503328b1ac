#include "ShopFixture.h"
#include "engine/platform/sdl/OffscreenHost.h"

#include <gtest/gtest.h>
#include <string>

namespace com::kolta::deepfin {
namespace {

// Renders both tabs offscreen and keeps them as SHOP_SCREENSHOT_DIR/shop_weapons.png and
// shop_getcoin.png for people to look at; the test checks that the tabs draw and look different.
class ShopScreenshotTest : public ShopFixture {
protected:
    engine::RgbaImage capture(const std::string& name) {
        std::unique_ptr<engine::OffscreenTarget> target = engine::renderRunningScene();
        EXPECT_NE(target, nullptr);
        if (!target)
            return {};
        EXPECT_TRUE(target->savePNG(std::string(SHOP_SCREENSHOT_DIR) + "/" + name));
        return target->readPixels();
    }
};

TEST_F(ShopScreenshotTest, BothTabsDrawAndDiffer) {
    openShop(120);
    runner.step(45);
    const engine::RgbaImage weapons = capture("shop_weapons.png");
    tap("btn_getcoin");
    runner.step(44);
    const engine::RgbaImage getCoin = capture("shop_getcoin.png");
    ASSERT_FALSE(weapons.empty());
    ASSERT_EQ(weapons.width, getCoin.width);
    ASSERT_EQ(weapons.height, getCoin.height);
    EXPECT_NE(weapons.pixels, getCoin.pixels);
}

}  // namespace
}  // namespace com::kolta::deepfin
