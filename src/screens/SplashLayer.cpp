/*
 * Loads the shared resources while the layer is being made, then hands over to the menu. init()
 * places the picture, runs loadResources() to its end and only then queues the action that
 * replaces the scene, so the menu is created with the sprite frames and player data in place.
 */
#include "screens/SplashLayer.h"

#include "data/GameData.h"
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

engine::Ref<engine::Scene> SplashLayer::createScene() {
    auto scene = engine::Scene::create();
    if (auto layer = create())
        scene->addChild(layer);
    return scene;
}

engine::Ref<SplashLayer> SplashLayer::create() {
    return engine::makeInitialized(new SplashLayer);
}

bool SplashLayer::init() {
    if (!Layer::init())
        return false;
    // Without the picture `background` stays null and layout() does nothing, but loading and the
    // move to the menu go on.
    if (auto picture = engine::Sprite::create("img_bg_splash.png")) {
        background = picture.get();
        addChild(picture);
    }
    layout();
    loadResources();
    // The change of scene waits in an action because init() runs before createScene() has put this
    // layer into its own scene.
    runAction(engine::Sequence::create({engine::CallFunc::create([] {
        engine::Director::instance().replaceScene(MenuLayer::createScene(),
                                                  engine::Transition::fade(FADE_TO_MENU_SECONDS));
    })}));
    GAHelper::logScreen("Splash Screen");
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

// Uses no member of the layer, so it can run without a splash.
void SplashLayer::loadResources() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    // Every picture is decoded here, behind the splash, rather than at its first use during play
    // (a hitch, and memory that keeps growing through the first games).
    engine::SpriteFrameCache::instance().preloadSearchPathPictures();
    GameData::getInstance()->load();
}

}  // namespace com::kolta::deepfin
