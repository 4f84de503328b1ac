#include "ScreenFixture.h"
#include "context/TestContext.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/MenuLayer.h"
#include "screens/SplashLayer.h"

#include <filesystem>

namespace com::kolta::deepfin {
namespace {

using SplashLayerTest = ScreenFixture;

TEST_F(SplashLayerTest, LoadsTheSheetAndThePlayerDataWhenBuilt) {
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    testPlayerValues().totalCoin = -1;

    runner.run(SplashLayer::createScene(context()));

    EXPECT_TRUE(engine::SpriteFrameCache::instance().getSpriteFrameByName("coin_animation_1.png"));
    // Pictures of later screens are decoded behind the splash, not at their first use: most as frames of
    // the sheets the asset build packs, the large ones as pictures of their own.
    for (const char* picture : {"symbol_v.png", "ani_shark_4_attack_4.png", "img_home.png"}) {
        auto frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(picture);
        ASSERT_TRUE(frame) << picture;
        EXPECT_EQ(
            std::filesystem::path(frame->getTexture()->getPath()).filename().string().rfind("sheet_", 0), 0u)
            << picture;
    }
    for (const char* picture : {"bg_front_3.png", "img_bg_over.png"})
        EXPECT_TRUE(engine::TextureCache::instance().getTextureForKey(picture)) << picture;
    EXPECT_EQ(testPlayerValues().totalCoin, 100);
    EXPECT_EQ(journal, std::vector<std::string>{"screen Splash Screen"});
}

TEST_F(SplashLayerTest, FadesToTheMenuInHalfASecondFromTheFirstFrame) {
    runner.run(SplashLayer::createScene(context()));
    engine::Director& director = engine::Director::instance();
    const engine::Scene* splash = director.getRunningScene();

    runner.step();  // frame 1: the layer's first action step asks for the menu
    ASSERT_TRUE(director.isInTransition());
    EXPECT_NE(director.getRunningScene(), splash);
    EXPECT_TRUE(journalHas("screen MenuScene"));

    runner.step(29);  // frames 2..30: 29/60 s of the fade
    EXPECT_TRUE(director.isInTransition());
    runner.step();  // frame 31: 0.5 s of fade
    EXPECT_FALSE(director.isInTransition());
    ASSERT_EQ(director.getRunningScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MenuLayer*>(director.getRunningScene()->getChildren()[0].get()), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"screen Splash Screen", "screen MenuScene"}));
}

}  // namespace
}  // namespace com::kolta::deepfin
