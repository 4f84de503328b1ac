#pragma once

#include "context/GameContext.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/event/Touch.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/BombCatalogue.h"
#include "game/Kinds.h"
#include "game/layer/GamePopups.h"
#include "game/model/GameSession.h"
#include "game/objects/Player.h"
#include "game/objects/Shark.h"
#include "game/objects/Torpedo.h"
#include "game/objects/WatchedNodes.h"
#include "game/systems/BombSystem.h"
#include "game/systems/LiveSharks.h"
#include "game/systems/PearlSystem.h"
#include "game/systems/SeabedSystem.h"
#include "game/systems/StrokeSystem.h"
#include "game/systems/TutorialSystem.h"
#include "game/systems/WaveSystem.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace com::kolta::deepfin {

class Treasure;

// The in-game scene: one layer in a physics scene. The rules live in the game's session and systems
// (waves, bombs, pearl, tutorial, strokes, seabed); the layer builds the nodes they act on (HUD, item
// board, seabed, diver, pearl), places them for the visible size, forwards touches, frames and physics
// contacts to them, and opens the popups. Built anew for every game by createScene(). Everything it
// uses beyond the engine comes from the context it is built with: the player data, sound, random
// source, recognizer, analytics, and the popups and game-starting hook of the context's routes.
//
// Drawing order (z): far background and background sharks 0, middle background 2, seaweed 3, front
// background and light 4, pearl 5, diver 6, bubbles 7, sharks 8, trail 9, item board 10, its menu 11,
// cooldown rings and flying bomb pickups 13..16, coin box and count 17, score 18, tutorial document 20,
// popups 23..25, torpedoes and explosions 26, countdown 100. The layer finds its nodes through members,
// never by child tag: the short-lived ones (bubbles, background sharks, torpedoes, explosions, popups)
// are watched where they are made, as they leave by themselves.
//
// Everything runs on the main thread. While the session is frozen, and from a pause press until the
// engine pause or its cancellation, the per-frame step does nothing; touches are still handled.
class GameLayer : public engine::Layer,
                  private WaveHost,
                  private BombBoard,
                  private PearlHost,
                  private StrokeHost {
public:
    // Drawing order of the popups the game shows over itself.
    static constexpr int PAUSE_POPUP_Z = 23;
    static constexpr int CONTINUE_POPUP_Z = 24;
    static constexpr int GAME_OVER_POPUP_Z = 25;
    // Settings key: true once the first game has shown the tutorial.
    static constexpr const char* TUTORIAL_SEEN_KEY = "tut";
    // Drawing order of the coin box, the coin count, a flying coin and the coin pack.
    static constexpr int COIN_Z = 17;
    // Coins a continue costs; the continue popup offers it only to a player who has them.
    static constexpr int CONTINUE_PRICE = 100;

    // A physics scene holding a new game layer; null when the layer cannot be built. First runs the
    // context's gameStarting route (the program seeds the game's random draws there, the replay
    // recorder ends the previous recording and begins the next). The context outlives the scene.
    static engine::Ref<engine::Scene> createScene(GameContext& context);
    static engine::Ref<GameLayer> create(GameContext& context);
    // The game layer of a scene made by createScene (its first child); null for any other scene.
    static GameLayer* inScene(engine::Scene* scene);

    explicit GameLayer(GameContext& context);
    ~GameLayer() override;
    bool init() override;
    void update(float dt) override;
    // Places the HUD, the board, the seabed, the diver, the pearl and the tutorial again for the new
    // visible size and keeps the sharks in the sea; the game goes on as it was.
    void onResize() override;
    // A game that is being left stops its per-frame step and its contact handling and cancels its
    // pending pause, so that during the fade it neither changes the shared counters nor stops the
    // engine.
    void onExitTransitionDidStart() override;
    void onExit() override;

    // The physics contact callback: sorts the pair and lets the torpedo react to the shark or the wall.
    // True when the bodies collide.
    bool onContactBegin(engine::PhysicsContact& contact);
    // The pause button: its sound and analytics, then the pause popup.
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
    // score, the spawn count and the timers. Called by the continue popup. Refused (false, one log
    // line, the game stays frozen) when the balance cannot pay it.
    bool resumeGame();
    // Shows the game-over popup over the game (the continue popup calls it when the offer ends); the
    // last one added is the one gameOverPopup() reads.
    void addGameOverPopup(engine::Ref<engine::Node> popup);

    // The game's model and systems.
    GameSession& session() { return gameSession; }
    // The player data the game plays with (tools read the balance and the bomb stock through it).
    const PlayerData& playerData() const { return context.player; }
    const GameSession& session() const { return gameSession; }
    LiveSharks& sharks() { return liveSharks; }
    const LiveSharks& sharks() const { return liveSharks; }
    WaveSystem& waves() { return waveSystem; }
    const WaveSystem& waves() const { return waveSystem; }
    BombSystem& bombs() { return bombSystem; }
    PearlSystem& pearlDive() { return pearlSystem; }
    TutorialSystem& tutorial() { return tutorialSystem; }
    const TutorialSystem& tutorial() const { return tutorialSystem; }
    StrokeSystem& strokes() { return strokeSystem; }
    const StrokeSystem& strokes() const { return strokeSystem; }
    SeabedSystem& seabed() { return seabedSystem; }
    const SeabedSystem& seabed() const { return seabedSystem; }
    // The torpedoes and splash copies in flight and the explosions showing (z Torpedo::Z). Adding a
    // torpedo here puts it in flight.
    WatchedNodes<Torpedo>& torpedoes() { return torpedoesInFlight; }
    const WatchedNodes<Torpedo>& torpedoes() const { return torpedoesInFlight; }
    const WatchedNodes<engine::Node>& explosions() const { return explosionsShown; }

    // The nodes the layer built, for the popups, the autoplay player and tests; null when one could not
    // be built.
    Player* diver() const override { return player; }
    Treasure* pearl() const override { return treasure.get(); }
    engine::Node* trailNode() const override { return trail; }
    // x beyond which touches draw (the diver's right edge).
    float strokeAreaLeft() const override;
    const std::vector<engine::Sprite*>& getSeaweeds() const { return seaweeds; }
    engine::Sprite* farBackground() const { return farPicture; }
    engine::Sprite* middleBackground() const { return middlePicture; }
    engine::Sprite* frontBackground() const { return frontPicture; }
    engine::Sprite* itemBoard() const { return board; }
    engine::Node* coinLabel() const { return coinCount; }
    // The HUD's coin box behind the count; null without its picture.
    engine::Node* coinBoxPicture() const { return coinBox; }
    engine::Node* scoreLabel() const { return scoreValue; }
    // The item board's button of a bomb kind and the pause button; null when the board has none.
    engine::Node* bombButton(BombKind kind) const override;
    // The label on a bomb button that shows the kind's stock.
    engine::Node* bombCountLabel(BombKind kind) const { return bombLabels[bombIndex(kind)].get(); }
    engine::Node* pauseButton() const { return pauseButtonNode; }
    // The popups the game shows over itself; null while the popup is not in the game. The popup classes
    // belong to the screens, which build on the game, so the game knows them as nodes.
    // The pause popup is the one the game opened: a second press while it is open adds a hidden one
    // that is never opened, and that one is not read here.
    engine::Node* pausePopup() const { return childOf(*this, openPause); }
    engine::Node* continuePopup() const { return childOf(*this, continueOffer); }
    engine::Node* gameOverPopup() const { return childOf(*this, gameOver); }

private:
    // The key of the engine pause a pause press schedules for when the panel has slid in.
    static constexpr const char* PAUSE_FREEZE_KEY = "btnPause";

    // Building (GameLayer.cpp and the file of each part).
    void initPhysicsWorld(engine::PhysicsWorld* world);
    // The back key and the app going to the background pause the game (pauseFromOutside).
    void initPauseTriggers();
    void initTouchListener();
    void loadGameForStart();
    void initHud();
    void initItemBoard();
    void initBackground();
    void initSeaweed();
    void initPlayer();
    void initPearl();

    // Placement from the visible size (GameLayerLayout.cpp): each part's init builds it and calls its
    // place function, and a resize calls them all again, so every part is placed one way.
    void placeHud();
    void placeItemBoard();
    void placeSeabed();
    void placeBarriers();
    void placeDiver();
    void placePearl();
    // Moves the live sharks (and the torpedoes and explosions) to the same share of the new sea band
    // between the floor and the HUD, so none is left outside the sea.
    void keepSharksInSea(engine::Size before);
    // Where the diver hangs for the visible size: below the HUD, clear of it while he bobs.
    engine::Vec2 diverHomeFor(engine::Size visible) const;
    // The bottom edge of the HUD (the coin box, with the score beside it), now and for a visible size.
    float hudBottom() const;
    float hudBottomFor(engine::Size visible) const;

    // What the waves ask of the scene.
    // The top of the sea floor picture: sharks swim above it.
    float seaFloor() const override;
    // The highest y the centre of a shark `sharkHeight` tall may take: under the HUD.
    float seaTop(float sharkHeight) const override;
    // Freezes the game at `attacker` and opens the continue offer (GameLayerPopups.cpp).
    void sharkReachedDiver(Shark& attacker) override;
    // A removed coin shark pays its coin.
    void sharkRemoved(Shark& shark) override;

    // What the dive asks of the scene.
    // Puts the diver at his home and starts his bob afresh.
    void settleDiver() override;
    engine::Vec2 homeOfDiver() const override { return diverHome; }
    // The pack a granted reward flies in, from the pearl to the middle of the screen
    // (GameLayerItemBoard.cpp).
    void showPearlReward(const PearlReward& reward, engine::Node& pearl) override;

    // The board as the bombs see it (GameLayerItemBoard.cpp).
    void showBombCount(BombKind kind) override;
    void hideBoardIfEmpty() override;
    void showBombBonus(BombKind kind, engine::Node* pack);
    void showCoinBonus(engine::Node* pack);

    // Coins (GameLayerCoins.cpp). One coin for a removed coin shark: credited and saved at once, then
    // flown from `position` to the coin counter, which counts it when it lands.
    void getCoinBonus(engine::Vec2 position);
    // Sets the coin count label to the balance less the coins still on their way to it.
    void showCoinBalance();

    void openPausePopup();
    void showExplosion(engine::Vec2 at);
    void showCountdown();

    GameContext& context;
    GameSession gameSession;
    LiveSharks liveSharks{*this};
    WatchedNodes<Torpedo> torpedoesInFlight{*this, Torpedo::Z};
    WatchedNodes<engine::Node> explosionsShown{*this, Torpedo::Z};
    WaveSystem waveSystem{gameSession, liveSharks, *this, context.sound};
    BombSystem bombSystem{gameSession, liveSharks, torpedoesInFlight, *this, *this, context.sound};
    PearlSystem pearlSystem{gameSession, *this, *this, context.sound};
    TutorialSystem tutorialSystem{gameSession, liveSharks, *this, context.sound, [this] { showCountdown(); }};
    StrokeSystem strokeSystem{gameSession,    liveSharks,         *this,        pearlSystem,
                              tutorialSystem, context.recognizer, context.sound};
    SeabedSystem seabedSystem{gameSession.random(), *this};

    // Children of the layer, built once by init (not owned). The pearl and the bomb buttons are watched:
    // timers and actions that outlive a frame reach them, and a test or a rebuilt board may remove them.
    Player* player = nullptr;
    engine::WeakRef<Treasure> treasure;
    engine::Node* trail = nullptr;
    std::vector<engine::Sprite*> seaweeds;
    engine::Sprite* farPicture = nullptr;
    engine::Sprite* middlePicture = nullptr;
    engine::Sprite* frontPicture = nullptr;
    engine::Sprite* lightOverlay = nullptr;
    engine::Sprite* board = nullptr;
    engine::Node* boardMenu = nullptr;
    // In catalogue order; a button's child label shows its stock.
    std::array<engine::WeakRef<engine::Node>, BOMB_CATALOGUE.size()> bombButtons;
    std::array<engine::WeakRef<engine::Node>, BOMB_CATALOGUE.size()> bombLabels;
    engine::Node* pauseButtonNode = nullptr;
    engine::Sprite* coinBox = nullptr;
    engine::Node* coinCount = nullptr;
    engine::Node* scoreCaption = nullptr;
    engine::Node* scoreValue = nullptr;
    engine::Node* diverGuard = nullptr;
    engine::Node* farWall = nullptr;
    // The popups the layer added; each removes itself from the layer when it closes.
    engine::WeakRef<engine::Node> openPause;
    engine::WeakRef<engine::Node> continueOffer;
    engine::WeakRef<engine::Node> gameOver;
    // Where the diver hangs when he is not diving; a dive returns him here.
    engine::Vec2 diverHome;
    // The visible size the layer was last placed for.
    engine::Size laidOutFor;
    engine::PhysicsWorld* physicsWorld = nullptr;
    // Coins already credited to the balance that the coin label does not show yet: a flying coin and
    // the pearl's coin pack until its count-up has passed them.
    int coinsNotYetShown = 0;
};

}  // namespace com::kolta::deepfin
