#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/Touch.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "game/Kinds.h"
#include "game/layer/GamePopups.h"
#include "game/model/GameSession.h"
#include "game/objects/Player.h"
#include "game/objects/Shark.h"
#include "game/objects/Torpedo.h"
#include "game/systems/BombSystem.h"
#include "game/systems/LiveSharks.h"
#include "game/systems/PearlSystem.h"
#include "game/systems/WaveSystem.h"
#include "gesture/Point2D.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::kolta::deepfin {

class Treasure;

// The in-game scene: one layer in a physics scene that owns every object of one game (diver, sharks,
// torpedoes, pickups, seabed) and drives them from its per-frame step, one-shot callbacks, actions and
// the contact callback. Built anew for every game by createScene().
//
// Children by tag (z): 0 far background (0), 1 background shark (0), 2 middle background (2),
// 3 seaweed (3), 4 front background (4), 5 pearl (5), 6 diver (6), 7 bubble (7), 8 shark (8),
// 9 trail (9), 10 item board (10), 11 board menu (11), 17 coin count (17), 18 score value (18),
// 19..22 flying bomb pickups, 23 pause popup, 24 continue popup, 25 game-over popup,
// 26 torpedoes and explosions. The tutorial document is the child named TUTORIAL_NODE_NAME (z 20).
//
// Everything runs on the main thread. While `gameState` is GameState::Frozen, and from a pause press until
// the engine pause or its cancellation, the per-frame step does nothing; touches are still handled.
class GameLayer : public engine::Layer, private WaveHost, private BombBoard, private PearlHost {
public:
    static constexpr int TAG_FAR_BACKGROUND = 0;
    static constexpr int TAG_BKG_SHARK = 1;
    static constexpr int TAG_MIDDLE_BACKGROUND = 2;
    static constexpr int TAG_SEAWEED = 3;
    static constexpr int TAG_FRONT_BACKGROUND = 4;
    static constexpr int TAG_PEARL = 5;
    static constexpr int TAG_PLAYER = 6;
    static constexpr int TAG_BUBBLE = 7;
    static constexpr int TAG_SHARK = 8;
    static constexpr int TAG_TRAIL = 9;
    static constexpr int TAG_BOARD = 10;
    static constexpr int TAG_BOARD_MENU = 11;
    static constexpr int TAG_PAUSE_BUTTON = 12;
    static constexpr int TAG_COIN_LABEL = 17;
    static constexpr int TAG_SCORE_LABEL = 18;
    static constexpr int TAG_PAUSE_POPUP = 23;
    static constexpr int TAG_CONTINUE_POPUP = 24;
    static constexpr int TAG_GAME_OVER_POPUP = 25;
    static constexpr int TAG_TORPEDO = Torpedo::Z;
    static constexpr const char* TUTORIAL_NODE_NAME = "tagTutorial";
    // Settings key: true once the first game has shown the tutorial.
    static constexpr const char* TUTORIAL_SEEN_KEY = "tut";
    // Drawing order of the coin box, the coin count, a flying coin and the coin pack; of the score
    // caption and value.
    static constexpr int COIN_Z = 17;
    static constexpr int SCORE_Z = 18;

    static constexpr float BUBBLE_INTERVAL = 1.3f;
    static constexpr float BKG_SHARK_INTERVAL = 4.0f;
    // Coins a continue costs; the continue popup offers it only to a player who has them.
    static constexpr int CONTINUE_PRICE = 100;

    // A physics scene holding a new game layer; null when the layer cannot be built.
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<GameLayer> create();
    // The game layer of a scene made by createScene (its first child); null for any other scene.
    static GameLayer* inScene(engine::Scene* scene);

    // Runs at the start of every createScene, before the new game draws a random number or resets the
    // per-game counters: the program seeds the game's random draws there, and the replay recorder ends
    // the previous recording and begins the next. Empty for none.
    static void setGameStarting(std::function<void()> hook);

    // The popups every later game opens; the program installs them once at start-up. Null leaves the
    // pause button and the shark at the diver without a popup (one log line each time).
    static void setPopups(std::shared_ptr<GamePopups> popups);
    // Runs on every new game layer once its scene holds it, before the scene is shown: the program adds
    // the first-game hints there. Empty for none.
    static void setGameBuilt(std::function<void(GameLayer&)> hook);

    GameLayer();
    ~GameLayer() override;
    bool init() override;
    void update(float dt) override;
    // Places the HUD, the board, the seabed, the diver, the pearl and the tutorial again for the new
    // visible size and keeps the sharks in the sea; the game goes on as it was.
    void onResize() override;
    // A game that is being left stops its per-frame step and its contact handling and cancels its
    // pending pause, so that during the fade it neither changes the shared counters in GameData nor
    // stops the engine.
    void onExitTransitionDidStart() override;
    void onExit() override;

    // Scene and HUD.
    void initPhysicsWorld(engine::PhysicsWorld* world);
    void initContactListener();
    // The back key and the app going to the background pause the game (pauseFromOutside).
    void initPauseTriggers();
    void loadGameForStart();
    void initUI();
    void initPlayer();
    bool onContactBegin(engine::PhysicsContact& contact);
    void btnPauseCallback();
    // Opens the pause popup as the pause button does, without its sound and analytics; nothing while a
    // pause popup is open or the game is frozen (a continue offer or the game-over popup answers then).
    // The back key and the app going to the background call it.
    void pauseFromOutside();
    // Cancels the engine pause that btnPauseCallback schedules for when the panel has slid in, and
    // resumes the sharks it paused; does nothing when no pause is pending. Every pause popup button
    // calls it first, since the popup may close before that pause comes due.
    void cancelPendingPause();
    // Continues a frozen game for CONTINUE_PRICE coins: clears the sharks and the stroke, keeps the
    // score, spawnCount and timers. Called by the continue popup.
    void resumeGame();

    // Drawing and the dive.
    void initTouchListener();
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void checkGestures(const DollarRecognizer::Path2D& points);

    // Item board and bombs.
    void initItemBoard();

    // Seabed.
    void initBackground();
    void initSeaweed();
    void randomNextBubble();
    void bubbleUpdate(float dt);
    void randomNextBkgShark();
    void bkgSharkUpdate(float dt);

    // Pearl and coins.
    void initPearl();
    // One coin for a removed coin shark: credited and saved at once, then flown from `position` to
    // the coin counter, which counts it when it lands.
    void getCoinBonus(engine::Vec2 position);

    // Tutorial.
    void startTutorial();

    // The game's model and systems, read by the popups, the autoplay player and tests.
    GameSession& session() { return gameSession; }
    const GameSession& session() const { return gameSession; }
    LiveSharks& sharks() { return liveSharks; }
    const LiveSharks& sharks() const { return liveSharks; }
    WaveSystem& waves() { return waveSystem; }
    BombSystem& bombs() { return bombSystem; }
    PearlSystem& pearlDive() { return pearlSystem; }
    const WaveSystem& waves() const { return waveSystem; }

    int getTutorialStep() const { return tutorialStep; }
    // The diver and the pearl clam; null when the game could not build them.
    Player* diver() const override { return player; }
    Treasure* pearl() const override;
    const DollarRecognizer::Path2D& getStrokePoints() const { return strokePoints; }
    // The name the recognizer gave the last finished stroke; empty while a stroke is drawn and when
    // the last one ended outside the stroke area.
    const std::string& getLastRecognizedSymbol() const { return lastRecognizedSymbol; }
    engine::Node* getTrailNode() const { return trailNode; }
    const std::vector<engine::Sprite*>& getSeaweeds() const { return seaweeds; }
    // The item board's button of a bomb kind and the pause button; null when the board has none.
    engine::Node* bombButton(BombKind kind) const override;
    engine::Node* pauseButton() const;
    // The popups the game shows over itself; null while the popup is not in the game.
    engine::Node* pausePopup() const { return getChildByTag(TAG_PAUSE_POPUP); }
    engine::Node* continuePopup() const { return getChildByTag(TAG_CONTINUE_POPUP); }
    engine::Node* gameOverPopup() const { return getChildByTag(TAG_GAME_OVER_POPUP); }
    // Shows the game-over popup over the game (the continue popup calls it when the offer ends).
    void addGameOverPopup(engine::Ref<engine::Node> popup);
    // x beyond which touches draw (the diver's right edge).
    float strokeAreaLeft() const;

private:
    // Placement from the visible size (GameLayerLayout.cpp): each part's init builds it and calls its
    // place function, and a resize calls them all again, so every part is placed one way.
    void placeHud();
    void placeItemBoard();
    void placeSeabed();
    void placeBarriers();
    void placeDiver();
    void placePearl();
    void placeTutorial();
    // Moves the live sharks (and the torpedoes and explosions) to the same share of the new sea band
    // between the floor and the HUD, so none is left outside the sea.
    void keepSharksInSea(engine::Size before);
    // Where the diver hangs for the visible size: below the HUD, clear of it while he bobs.
    engine::Vec2 diverHomeFor(engine::Size visible) const;
    // Puts the diver at his home and starts his bob afresh.
    void settleDiver() override;
    engine::Vec2 homeOfDiver() const override { return diverHome; }
    // The pack a granted reward flies in, from the pearl to the middle of the screen
    // (GameLayerItemBoard.cpp).
    void showPearlReward(const PearlReward& reward, engine::Node& pearl) override;
    // The bottom edge of the HUD (the coin box, with the score beside it), now and for a visible size.
    float hudBottom() const;
    float hudBottomFor(engine::Size visible) const;
    // What the waves ask of the scene (GameLayerLayout.cpp and GameLayer.cpp).
    // The top of the sea floor picture: sharks swim above it.
    float seaFloor() const override;
    // The highest y the centre of a shark `sharkHeight` tall may take: under the HUD.
    float seaTop(float sharkHeight) const override;
    // Freezes the game at `attacker` and opens the continue offer.
    void sharkReachedDiver(Shark& attacker) override;
    // A removed coin shark pays its coin.
    void sharkRemoved(Shark& shark) override;

    void openPausePopup();
    // The board as the bombs see it (GameLayerItemBoard.cpp).
    void showBombCount(BombKind kind) override;
    void hideBoardIfEmpty() override;
    void showBombBonus(BombKind kind, engine::Node* pack);
    void showCoinBonus(engine::Node* pack);
    // Sets the coin count label to the balance less the coins still on their way to it.
    void showCoinBalance();
    void setLabelNumber(int tag, int value);

    void clearTrail();
    void addTrailDot(engine::Vec2 at);
    void addTrailSegment(engine::Vec2 from, engine::Vec2 to);
    bool inStrokeArea(engine::Vec2 point) const;

    void hitShark(engine::Node* torpedoNode, Shark* shark);
    void showExplosion(engine::Vec2 at);

    // The tutorial shark of `step` at its place in the tutorial document (layer space).
    engine::Vec2 tutorialPlace(size_t step) const;
    // Starts the swim in of the tutorial shark of `step`.
    void runTutorialEntry(size_t step);
    void tutorialStrokeEnded();
    void tutorialAdvance();

    GameSession gameSession;
    LiveSharks liveSharks{*this};
    WaveSystem waveSystem{gameSession, liveSharks, *this};
    BombSystem bombSystem{gameSession, liveSharks, *this, *this};
    PearlSystem pearlSystem{gameSession, *this, *this};
    int tutorialStep = 0;
    // True from a tutorial stroke's end until its step has run; further strokes meanwhile are ignored.
    bool tutorialStepPending = false;
    // The last tutorial step whose shark has started swimming in (-1: none yet).
    int tutorialEntered = -1;
    engine::Timeline* tutorialTimeline = nullptr;
    engine::Node* tutorialNode = nullptr;
    DollarRecognizer::Path2D strokePoints;
    std::string lastRecognizedSymbol;
    Player* player = nullptr;
    engine::Vec2 lastTouchPoint;
    engine::Node* trailNode = nullptr;
    std::vector<engine::Sprite*> seaweeds;
    // Where the diver hangs when he is not diving; a dive returns him here.
    engine::Vec2 diverHome;
    // Parts placed by the layout that have no tag of their own (children, not owned).
    engine::Sprite* coinBox = nullptr;
    engine::Node* scoreCaption = nullptr;
    engine::Sprite* lightOverlay = nullptr;
    engine::Node* diverGuard = nullptr;
    engine::Node* farWall = nullptr;
    // The visible size the layer was last placed for.
    engine::Size laidOutFor;
    engine::PhysicsWorld* physicsWorld = nullptr;
    float bkgSharkTimer = BKG_SHARK_INTERVAL;
    float bubbleTimer = BUBBLE_INTERVAL;
    // Coins already credited to GameData::totalCoin that the coin label does not show yet: a flying
    // coin and the pearl's coin pack until its count-up has passed them.
    int coinsNotYetShown = 0;
};

}  // namespace com::kolta::deepfin
