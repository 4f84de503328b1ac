#include "app/startup/AppDelegate.h"

#include "app/AppHelper.h"
#include "app/LaunchTables.h"
#include "app/SoundHelper.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "screens/SceneRoutes.h"
#include "screens/SplashLayer.h"
#include "screens/overlay/VideoOverlayPresenter.h"
#include "screens/shop/ShopLayer.h"
#include "services/AdNetwork.h"
#include "services/Facebook.h"
#include "services/GAHelper.h"
#include "services/SocialKit.h"
#include "services/SocialSecrets.h"
#include "services/desktop/AdOverlayPresenter.h"

#include <cstdlib>
#include <ctime>
#include <memory>

namespace com::kolta::deepfin {
namespace {

constexpr double FRAME_INTERVAL = 1.0 / 60.0;

void preloadLaunchSounds() {
    SoundHelper* sound = SoundHelper::getInstance();
    for (const LaunchSound& entry : launchSounds()) {
        if (entry.music) {
            sound->preloadBackgroundMusic(entry.path);
        } else {
            sound->preloadEffect(entry.path);
        }
    }
}

// The game's decisions draw from lrand48. A --seed makes a run repeatable, so it also fixes the engine's
// cosmetic random engine, which the time seed leaves alone.
void seedRandomGenerators() {
    const auto& seed = launchOptions().seed;
    if (seed) {
        srand48(static_cast<long>(*seed));
        engine::seedRandomEngine(*seed);
    } else {
        srand48(static_cast<long>(std::time(nullptr)));
    }
}

// The menu's buttons lead to screens built in libraries above the menu's own.
void installSceneRoutes() {
    sceneRoutes().shop = &ShopLayer::createScene;
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    adNetwork().init();
    setAdOverlayPresenter(std::make_shared<VideoOverlayPresenter>());
    facebook().init();
    initSocialProfile();

    // The host has made the view (window or headless frame) before launching; there is no frame
    // statistics overlay to turn off.
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(FRAME_INTERVAL);
    AppHelper::setDesignResolutionSizesWithAspectRatios(launchDesignSizeTable());
    AppHelper::setDesignResolutionDirectories(launchResourceDirectoryTable());

    GAHelper::init();
    GAHelper::startSession();
    preloadLaunchSounds();
    seedRandomGenerators();

    installSceneRoutes();
    director.runWithScene(SplashLayer::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    SoundHelper::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    SoundHelper::getInstance()->resumeBackgroundMusic();
}

void AppDelegate::initSocialProfile() {
    const SocialSecrets secrets = readSocialSecrets();
    SocialKit& kit = socialKit();
    kit.init(secrets.appSecret);
    kit.initProfile(socialProviderConfig(secrets));
}

}  // namespace com::kolta::deepfin
