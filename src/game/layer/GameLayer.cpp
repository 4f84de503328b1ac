/*
 * Builds one game and drives it from start to exit. The layer first builds its nodes and listeners
 * in init, and only then does createScene hand it the physics world. Touches feed strokeSystem,
 * update steps the waves, seabed and pearl, and physics contacts arrive on their own path through
 * onContactBegin, where a torpedo meeting a shark becomes a hit. These paths share gameSession,
 * whose frozen state stops update. When the scene starts to leave, updates and contacts are cut
 * off before the fade.
 */
#include "game/layer/GameLayer.h"

#include "app/SoundHelper.h"
#include "data/PlayerSettings.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scenefile/SceneReader.h"
#include "game/GameConstants.h"
#include "game/layer/LayerText.h"
#include "game/layer/TutorialLayer.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Torpedo.h"
#include "game/objects/Treasure.h"
#include "gesture/GestureRecognizer.h"
#include "services/GAHelper.h"

#include <optional>
#include <string>
#include <utility>

namespace com::kolta::deepfin {

namespace {

constexpr float EXPLOSION_SCALE = 0.5f;
constexpr float HUD_FONT_SIZE = 35;
// Higher values draw on top: the trail over the diver, the score over both, and the countdown
// above even the hint banners at HINTS_Z, 30.
constexpr int SCORE_Z = 18;
constexpr int TRAIL_Z = 9;
constexpr int DIVER_Z = 6;
constexpr int COUNTDOWN_Z = 100;

}  // namespace

// The gameStarting hook runs before anything is built, so it has run even when null is returned;
// gameBuilt runs last, on a layer that already has its world and its scene.
engine::Ref<engine::Scene> GameLayer::createScene(GameContext& context) {
    if (const auto& starting = context.routes.gameStarting)
        starting();
    auto scene = engine::Scene::createWithPhysics();
    auto layer = create(context);
    if (!scene || !layer)
        return nullptr;
    layer->initPhysicsWorld(scene->getPhysicsWorld());
    // The chosen game speed slows the whole game alike: sharks, spawns, bomb effects, pickups, popups.
    scene->setTimeScale(PlayerSettings::gameSpeedFactor());
    scene->addChild(layer);
    if (const auto& built = context.routes.gameBuilt)
        built(*layer);
    return scene;
}

engine::Ref<GameLayer> GameLayer::create(GameContext& context) {
    return engine::makeInitialized(new GameLayer(context));
}

GameLayer* GameLayer::inScene(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty())
        return nullptr;
    // Relies on the layer being the scene's front child, which holds because createScene adds
    // nothing before it. A scene whose first child is another node gives null.
    return dynamic_cast<GameLayer*>(scene->getChildren().front().get());
}

GameLayer::GameLayer(GameContext& context) : context(context), gameSession(context.player, context.random) {}

GameLayer::~GameLayer() = default;

bool GameLayer::init() {
    if (!Layer::init())
        return false;
    context.recognizer.activateTemplates(GESTURE_TEMPLATES);
    initPauseTriggers();
    loadGameForStart();
    context.sound.stopBackgroundMusic();
    context.sound.playBackgroundMusic("sounds/gamemusic.wav");
    context.player.startGame();
    scheduleUpdate();
    context.analytics.logScreen("Game Screen");
    return true;
}

void GameLayer::initPhysicsWorld(engine::PhysicsWorld* world) {
    physicsWorld = world;
    if (!physicsWorld)
        return;
    // The y axis points up here, so the positive value pulls bodies that feel gravity upwards.
    physicsWorld->setGravity(engine::Vec2(0, 98));
    // The world only exists once the layer is built, so the contact listener joins it here.
    physicsWorld->addContactListener(
        this, [this](engine::PhysicsContact& contact) { return onContactBegin(contact); });
}

void GameLayer::onExitTransitionDidStart() {
    // The next game has already reset the shared per-game counters; a game on its way out must not
    // score, count kills or pay coins into them while it fades.
    unschedule(PAUSE_FREEZE_KEY);
    unscheduleUpdate();
    if (physicsWorld)
        physicsWorld->removeContactListenersFor(this);
    Layer::onExitTransitionDidStart();
}

void GameLayer::onExit() {
    // The world does not retain its listeners' owners.
    if (physicsWorld)
        physicsWorld->removeContactListenersFor(this);
    Layer::onExit();
}

// Both triggers lead to pauseFromOutside, so it can be called again while a pause is already
// pending or showing, for example by the back key and then a switch to another app.
void GameLayer::initPauseTriggers() {
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    events.addEventListenerWithSceneGraphPriority(
        engine::EventListenerKeyboard::createBackKeyHandler([this] { pauseFromOutside(); }), this);
    events.addEventListenerWithSceneGraphPriority(
        engine::EventListenerCustom::create(engine::EVENT_DID_ENTER_BACKGROUND,
                                            [this](engine::EventCustom&) { pauseFromOutside(); }),
        this);
}

void GameLayer::initTouchListener() {
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch) {
        strokeSystem.touchBegan(touch->getLocation());
        // Claims the touch; without it the moved and ended calls would not come, and no stroke
        // would get past its first point.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch) { strokeSystem.touchMoved(touch->getLocation()); };
    listener->onTouchEnded = [this](engine::Touch* touch) { strokeSystem.touchEnded(touch->getLocation()); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// The diver's x plus his full width: at x 100 and width 80 the area starts at 180. Without a diver
// it is 0. The bomb hint also measures a shark's approach from here.
float GameLayer::strokeAreaLeft() const {
    return player ? player->getPositionX() + player->getContentSize().width : 0;
}

void GameLayer::loadGameForStart() {
    auto trailPieces = engine::Node::create();
    // The raw pointers kept here and in the init methods do not own their nodes; addChild keeps
    // the nodes alive as children of the layer.
    trail = trailPieces.get();
    addChild(trailPieces, TRAIL_Z);
    initHud();
    initBackground();
    initPlayer();
    initPearl();
    initSeaweed();
    initTouchListener();

    // A sprite without a picture, so the guard draws nothing.
    auto guard = engine::Sprite::create();
    diverGuard = guard.get();
    addChild(guard, 0);
    placeBarriers();
    laidOutFor = engine::Director::instance().getVisibleSize();

    auto& settings = engine::Settings::instance();
    gameSession.setTutorialDone(settings.getBool(TUTORIAL_SEEN_KEY, false));
    if (!gameSession.isTutorialDone()) {
        tutorialSystem.start();
        // Stored as the tutorial starts, not when it ends, so a player who quits halfway is not
        // taken through it again. The flush makes that hold even if the app is closed right after.
        settings.setBool(TUTORIAL_SEEN_KEY, true);
        settings.flush();
    }
}

void GameLayer::initHud() {
    auto box = engine::Sprite::create("img_boxcoin.png");
    if (!box)
        box = engine::Sprite::create();
    coinBox = box.get();
    addChild(box, COIN_Z);
    if (auto coins = makeCoinCountLabel(context.player.coins())) {
        coinCount = coins.get();
        addChild(coins, COIN_Z);
    }
    if (auto caption = makeLabel("SCORE: ", DISPLAY_FONT, HUD_FONT_SIZE)) {
        scoreCaption = caption.get();
        addChild(caption, SCORE_Z);
    }
    if (auto score = makeLabel("0", DISPLAY_FONT, HUD_FONT_SIZE)) {
        // Anchored at its left end, so the score grows to the right as digits are added instead of
        // spreading over its caption.
        score->setAnchorPoint(engine::Vec2(0, 0.5f));
        scoreValue = score.get();
        addChild(score, SCORE_Z);
    }
    // There is no diver yet at this point. initPlayer places the HUD again once he stands, and
    // when he cannot be built this first placing is the one that stays.
    placeHud();
    initItemBoard();
}

void GameLayer::initPlayer() {
    auto diver = Player::create();
    if (!diver) {
        engine::logError("the diver could not be built; the game runs without him");
        return;
    }
    player = diver.get();
    addChild(diver, DIVER_Z);
    placeDiver();
    // The coin box keeps clear of the cable.
    placeHud();
}

void GameLayer::update(float dt) {
    // While the pause is pending only the sharks' actions are paused; stepping on would move them
    // and could open the continue popup over the pause popup just before the engine stops.
    if (gameSession.isFrozen() || isScheduled(PAUSE_FREEZE_KEY))
        return;
    waveSystem.update(dt);
    seabedSystem.update(dt);
    if (Treasure* pearl = treasure.get())
        pearl->update(dt);
    // Written after the systems have stepped, so points they add in this frame show in the same
    // frame.
    setLabelText(scoreValue, std::to_string(gameSession.score()));
}

// True lets the physics push the two bodies apart, false lets them pass through each other. What a
// hit does to the game happens in here as a side effect, whichever is returned.
bool GameLayer::onContactBegin(engine::PhysicsContact& contact) {
    engine::PhysicsBody* a = contact.getBodyA();
    engine::PhysicsBody* b = contact.getBodyB();
    std::optional<BodyKind> low = bodyKindOf(a);
    std::optional<BodyKind> high = bodyKindOf(b);
    // A body of no game kind meets everything.
    if (!low || !high)
        return true;
    // Sorted by kind so that each pair is tested in one order only. The tests below need BodyKind
    // to list Shark before Torpedo, and Torpedo before DiverGuard and FarWall; reordering the enum
    // would make them miss.
    if (*low > *high) {
        std::swap(a, b);
        std::swap(low, high);
    }
    if (*low == *high && (*low == BodyKind::Shark || *low == BodyKind::Torpedo))
        return false;
    // Only torpedoes pass through the guard; a shark that meets it falls through to the final true
    // and is stopped.
    if (*low == BodyKind::Torpedo && *high == BodyKind::DiverGuard)
        return false;
    if (*low == BodyKind::Torpedo && *high == BodyKind::FarWall) {
        if (auto* torpedo = dynamic_cast<Torpedo*>(a->getNode()))
            torpedo->reachFarWall();
        return false;
    }
    if (*low == BodyKind::Shark && *high == BodyKind::Torpedo) {
        auto* shark = dynamic_cast<Shark*>(a->getNode());
        auto* torpedo = dynamic_cast<Torpedo*>(b->getNode());
        // Shown as soon as the contact begins, before hitShark decides what the hit does, and even
        // when the other body has no torpedo node.
        if (shark)
            showExplosion(shark->getPosition());
        if (!torpedo || !shark)
            return false;
        return torpedo->hitShark(*shark, liveSharks.all(), torpedoesInFlight);
    }
    return true;
}

void GameLayer::showExplosion(engine::Vec2 at) {
    auto explosion = engine::loadSceneDocument("Bom.csb");
    auto timeline = engine::loadTimeline("Bom.csb");
    explosion->setPosition(at);
    explosion->setScale(EXPLOSION_SCALE);
    // Taken before the move below, which leaves `explosion` empty. The callback can hold this
    // plain pointer because the timeline runs on that same node, which removes itself after the
    // last frame.
    engine::Node* node = explosion.get();
    explosionsShown.add(std::move(explosion));
    timeline->setLastFrameCallback([node] { node->removeFromParent(); });
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
}

void GameLayer::showCountdown() {
    if (auto countdown = TutorialLayer::create(context.sound)) {
        addChild(countdown, COUNTDOWN_Z);
        // Uses the tutorial layer for its countdown alone, starting it at its ending. While it is
        // a child of this layer, countdownRunning finds it and no hint banner shows.
        countdown->endTutorial();
    }
}

}  // namespace com::kolta::deepfin
