#include "startup/AppDelegate.h"

#include "app/AppHelper.h"
#include "app/LaunchTables.h"
#include "app/PictureSets.h"
#include "app/SoundHelper.h"
#include "autoplay/AutoPlayer.h"
#include "engine/base/DataDir.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/GameConstants.h"
#include "game/hints/FirstGameHints.h"
#include "game/layer/GameLayer.h"
#include "gesture/GestureRecognizer.h"
#include "screens/MenuLayer.h"
#include "screens/RecordsLayer.h"
#include "screens/SplashLayer.h"
#include "screens/overlay/VideoOverlayPresenter.h"
#include "screens/popups/PopupFactory.h"
#include "screens/shop/ShopLayer.h"
#include "services/GAHelper.h"
#include "services/SocialSecrets.h"
#include "services/desktop/AdOverlayPresenter.h"
#include "startup/DisplayFitting.h"
#include "startup/NoticeToast.h"
#include "startup/ReplayWatchInApp.h"

#include <ctime>
#include <memory>

namespace com::kolta::deepfin {
namespace {

constexpr double FRAME_INTERVAL = 1.0 / 60.0;

void preloadLaunchSounds(SoundHelper& sound) {
    for (const LaunchSound& entry : launchSounds()) {
        if (entry.music) {
            sound.preloadBackgroundMusic(entry.path);
        } else {
            sound.preloadEffect(entry.path);
        }
    }
}

// The game draws from one random source, seeded with --seed so that a run repeats, else with the time.
// Returns the seed, which the autoplay player also starts from.
uint32_t seedGameRandom(engine::RandomSource& random, const std::optional<uint32_t>& option) {
    const uint32_t seed = option ? *option : static_cast<uint32_t>(std::time(nullptr));
    random.seed(seed);
    return seed;
}

}  // namespace

AppDelegate::AppDelegate(LaunchOptions options, PlatformServices services, GameData* values)
    : options_(std::move(options)), player(values ? *values : ownValues), services(std::move(services)) {}

AppDelegate::~AppDelegate() {
    // The last game's replay is on disk, then the scenes end before the context they use, whichever
    // host ran them.
    replays_.end();
    engine::Director::instance().reset();
}

void AppDelegate::buildContext() {
    recognizer = GestureRecognizer::forPlayer();
    context_ = std::make_unique<GameContext>(
        GameContext{player, records, sound, random, *recognizer, services, analytics, leaderboard, routes});
    // The menu's buttons lead to screens built in libraries above the menu's own.
    // The game scene opens its popups through a factory for the same reason, and gets its hints.
    routes.game = [this] { return GameLayer::createScene(*context_); };
    routes.gameStarting = [this] { replays_.gameStarting(); };
    routes.shop = [this] { return ShopLayer::createScene(*context_); };
    routes.popups = std::make_shared<PopupFactory>(*context_);
    installFirstGameHints(routes);
    // The records screen watches the games the recording run keeps, and comes back to itself.
    routes.keptReplay = [this](SceneRoutes::KeptGame game) {
        ReplayStore* store = replays_.store();
        if (!store)
            return std::string();
        store->flush();
        return (game == SceneRoutes::KeptGame::Best ? store->bestGame() : store->lastGame()).value_or("");
    };
    routes.watchReplay = [this](const std::string& file) {
        return inAppWatch_.watch(*context_, file, [this] { return RecordsLayer::createScene(*context_); });
    };
    routes.appLifecycle = [this](bool toBackground) {
        if (toBackground)
            applicationDidEnterBackground();
        else
            applicationWillEnterForeground();
    };
}

void AppDelegate::initGLContextAttrs() {
    setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    services.ads->init();
    setAdOverlayPresenter(std::make_shared<VideoOverlayPresenter>());
    services.facebook->init();
    initSocialProfile();

    // The host has made the view (window or headless frame) before launching; there is no frame
    // statistics overlay to turn off.
    engine::Director& director = engine::Director::instance();
    director.setAnimationInterval(FRAME_INTERVAL);
    // The design resolution is fitted now and again on every resize, by the same code.
    installDisplayFitting();
    AppHelper::setDesignResolutionDirectories(launchResourceDirectoryTable());
    choosePictureSet();
    // The pictures decode on worker threads from here on, while the sounds load and the splash shows.
    engine::SpriteFrameCache::instance().startPreloadingSearchPathPictures();

    analytics.init();
    analytics.startSession();
    preloadLaunchSounds(sound);
    const uint32_t seed = seedGameRandom(random, options_.seed);
    buildContext();
    if (!options_.recognizer.empty())
        context_->recognizer.setMethod(options_.recognizer);
    startNoticeToasts();
    if (replayToWatch) {
        SplashLayer::loadResources(player);
        replays_.startWatching(*context_, std::move(*replayToWatch), std::move(onReplayWatched));
        replayToWatch.reset();
        return true;
    }
    replays_.startRecording(*context_, seed, engine::dataDirectory());
    if (options_.autoplay) {
        autoPlayer_ = engine::makeRef<AutoPlayer>(
            player, seed, options_.autoplayTour ? AutoplayMode::Tour : AutoplayMode::Endless);
        autoPlayer_->start();
    }
    if (!replayToWatchInApp.empty()) {
        SplashLayer::loadResources(player);
        if (inAppWatch_.watch(*context_, replayToWatchInApp,
                              [this] { return MenuLayer::createScene(*context_); }))
            return true;
    }
    director.runWithScene(SplashLayer::createScene(*context_));
    return true;
}

std::string AppDelegate::autoplaySummaryLine() const {
    return autoPlayer_ ? autoPlayer_->summary().toJson() : "{}";
}

void AppDelegate::watchReplayInApp(std::string file) {
    replayToWatchInApp = std::move(file);
}

void AppDelegate::watchReplay(Replay replay, ReplayPlayer::Finished finished) {
    replayToWatch = std::move(replay);
    onReplayWatched = std::move(finished);
}

void AppDelegate::applicationDidEnterBackground() {
    if (!replays_.lifecycleReachesGame(ReplayEvent::Kind::Background))
        return;
    engine::Director::instance().getEventDispatcher().dispatchCustomEvent(engine::EVENT_DID_ENTER_BACKGROUND);
    engine::Director::instance().stopAnimation();
    sound.pauseBackgroundMusic();
    // The system may end a background app without a word: everything is on disk before that.
    engine::Settings::instance().flush();
    engine::FileWriter::instance().stop();
}

void AppDelegate::applicationWillEnterForeground() {
    if (!replays_.lifecycleReachesGame(ReplayEvent::Kind::Foreground))
        return;
    engine::Director::instance().startAnimation();
    sound.resumeBackgroundMusic();
}

void AppDelegate::initSocialProfile() {
    const SocialSecrets secrets = readSocialSecrets();
    SocialKit& kit = *services.social;
    kit.init(secrets.appSecret);
    kit.initProfile(socialProviderConfig(secrets));
}

}  // namespace com::kolta::deepfin
