#include "screens/SplashLayer.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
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
    if (auto picture = engine::Sprite::create("img_bg_splash.png")) {
        background = picture.get();
        addChild(picture);
    }
    layout();
    loadResources(context.player);
    runAction(engine::Sequence::create({engine::CallFunc::create([this] {
        engine::Director::instance().replaceScene(MenuLayer::createScene(context),
                                                  engine::Transition::fade(FADE_TO_MENU_SECONDS));
    })}));
    context.analytics.logScreen("Splash Screen");
    return true;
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
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    // Every picture is decoded here, behind the splash, rather than at its first use during play
    // (a hitch, and memory that keeps growing through the first games).
    engine::SpriteFrameCache::instance().preloadSearchPathPictures();
    player.load();
}

}  // namespace com::kolta::deepfin
