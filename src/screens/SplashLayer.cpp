#include "screens/SplashLayer.h"

#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/MenuLayer.h"
#include "screens/ScreenLayout.h"
#include "services/GAHelper.h"

namespace com::kolta::deepfin {
namespace {

constexpr float FADE_TO_MENU_SECONDS = 0.5f;
constexpr const char* WAIT_FOR_PICTURES_KEY = "splash.waitForPictures";
constexpr const char* SPLASH_PICTURE = "img_bg_splash.png";

}  // namespace

engine::Ref<engine::Scene> SplashLayer::createScene(GameContext& context) {
    auto scene = engine::Scene::create();
    if (auto layer = create(context))
        scene->addChild(layer);
    return scene;
}

engine::Ref<SplashLayer> SplashLayer::create(GameContext& context) {
    return engine::makeInitialized(new SplashLayer(context));
}

bool SplashLayer::init() {
    if (!Layer::init())
        return false;
    if (auto picture = engine::Sprite::create(SPLASH_PICTURE)) {
        background = picture.get();
        addChild(picture);
    }
    layout();
    loadResources(context.player);
    // The menu follows at the first frame the pictures are in: the first frame when they were loaded
    // here (headless runs and tests), a later one when they are still being decoded behind the splash (a
    // window, which shows the splash meanwhile rather than stall in building the menu).
    schedule(
        [this](float) {
            if (!engine::SpriteFrameCache::instance().installPreloaded())
                return;
            unschedule(WAIT_FOR_PICTURES_KEY);
            engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                                      engine::Transition::fade(FADE_TO_MENU_SECONDS));
        },
        0, WAIT_FOR_PICTURES_KEY);
    context.analytics.logScreen("Splash Screen");
    return true;
}

void SplashLayer::onExit() {
    // Nothing shows the splash picture again: it goes with this layer (a full-screen texture, and its
    // copy on the GPU).
    engine::TextureCache::instance().removeTextureForKey(SPLASH_PICTURE);
    Layer::onExit();
}

void SplashLayer::onResize() {
    Layer::onResize();
    layout();
}

void SplashLayer::layout() {
    if (background)
        fillVisibleArea(*background);
}

void SplashLayer::loadResources(PlayerData& player) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile("animation.plist");
    // Every picture is decoded here, behind the splash, rather than at its first use during play
    // (a hitch, and memory that keeps growing through the first games).
    if (frames.preloadsInBackground())
        frames.startPreloadingSearchPathPictures();
    else
        frames.preloadSearchPathPictures();
    player.load();
}

}  // namespace com::kolta::deepfin
