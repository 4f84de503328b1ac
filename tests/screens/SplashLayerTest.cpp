#include "ScreenFixture.h"
#include "context/TestContext.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "game/layer/GameLayer.h"
#include "screens/MenuLayer.h"
#include "screens/SplashLayer.h"

#include <filesystem>
#include <functional>

namespace com::kolta::deepfin {
namespace {

using SplashLayerTest = ScreenFixture;

// Starts from empty caches with the decode workers held, as a window does on a machine slower than the
// first frames; puts everything back at the end of the test.
struct HeldDecodes {
    explicit HeldDecodes(bool inBackground) {
        engine::SpriteFrameCache::instance().removeSpriteFrames();
        engine::TextureCache::instance().removeAllTextures();
        engine::SpriteFrameCache::instance().setPreloadInBackground(inBackground);
        engine::TextureCache::instance().holdDecodes(true);
    }
    ~HeldDecodes() {
        engine::TextureCache::instance().holdDecodes(false);
        engine::SpriteFrameCache::instance().setPreloadInBackground(false);
    }
};

void forEachSprite(engine::Node& node, const std::function<void(engine::Sprite&)>& visit) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node))
        visit(*sprite);
    for (const auto& child : node.getChildren())
        forEachSprite(*child, visit);
}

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
    const engine::WeakRef<engine::Texture> picture(
        engine::TextureCache::instance().getTextureForKey("img_bg_splash.png"));
    ASSERT_TRUE(picture.get());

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
    // The splash picture is freed with the splash.
    EXPECT_FALSE(picture.get());
    EXPECT_FALSE(engine::TextureCache::instance().getTextureForKey("img_bg_splash.png"));
}

TEST_F(SplashLayerTest, InAWindowTheSplashStaysWhileThePicturesDecodeAndFadesAtTheFirstFrameTheyAreIn) {
    HeldDecodes held(true);
    engine::Director& director = engine::Director::instance();

    runner.run(SplashLayer::createScene(context()));
    runner.step(5);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_FALSE(journalHas("screen MenuScene"));

    engine::TextureCache::instance().holdDecodes(false);
    engine::SpriteFrameCache::instance().preloadSearchPathPictures();  // the decodes end
    runner.step();
    EXPECT_TRUE(director.isInTransition());
    EXPECT_EQ(journal, (std::vector<std::string>{"screen Splash Screen", "screen MenuScene"}));
}

TEST_F(SplashLayerTest, AGameAskedForBeforeThePicturesAreDecodedDrawsEachFromItsSheet) {
    HeldDecodes held(true);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.startPreloadingSearchPathPictures();
    ASSERT_FALSE(frames.installPreloaded());

    runner.run(GameLayer::createScene(context()));
    runner.step(30);

    // A picture the asset build packed into a sheet is never shown from its own file (which a lookup
    // made before the sheet was in would have fallen back to).
    int sprites = 0;
    forEachSprite(*runner.runningScene(), [&](engine::Sprite& sprite) {
        if (!sprite.getTexture() || sprite.getTexture()->getPath().empty())
            return;
        ++sprites;
        const std::string file = std::filesystem::path(sprite.getTexture()->getPath()).filename().string();
        EXPECT_FALSE(frames.getSpriteFrameByName(file)) << file << " drawn from its own file";
    });
    EXPECT_GT(sprites, 10);
}

}  // namespace
}  // namespace com::kolta::deepfin
