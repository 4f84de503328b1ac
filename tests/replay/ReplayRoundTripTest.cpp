// A game recorded and played back in-process through the real session, with what only a window gives:
// a stroke, a resize, a trip to the background (which opens the pause popup) and the back key.
#include "ScreenFixture.h"
#include "TempDir.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/hints/FirstGameHints.h"
#include "game/layer/GameLayer.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayPlayerData.h"
#include "replay/ReplaySession.h"
#include "screens/popups/PopupFactory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace com::kolta::deepfin {
namespace {

// The application's part in a trip to the background, as the game's own application does it, over
// the replay session it owns.
class StandInApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    // Passes the trip on only if the replay session lets it reach the game. When the session says
    // no, neither the event nor the stop happens, so the scene keeps running untouched.
    void applicationDidEnterBackground() override {
        if (!replays.lifecycleReachesGame(ReplayEvent::Kind::Background))
            return;
        // Sent before the animation stops, so listeners handle the trip while the Director is
        // still running. The game's pause popup comes up through this trip.
        engine::Director::instance().getEventDispatcher().dispatchCustomEvent(
            engine::EVENT_DID_ENTER_BACKGROUND);
        engine::Director::instance().stopAnimation();
    }
    // Asks the session separately from the way out, so the two halves of a trip are let through or
    // held back independently. No event is sent here, and a pause popup opened on the way out
    // stays open.
    void applicationWillEnterForeground() override {
        if (replays.lifecycleReachesGame(ReplayEvent::Kind::Foreground))
            engine::Director::instance().startAnimation();
    }

    ReplaySession replays;
};

// What a game shows of itself at one moment.
struct GameState {
    GameSummary summary;
    // Horizontal positions in the order the game holds its sharks. They are compared as exact
    // floats, so the slightest drift in the playback, or a different order, fails the test.
    std::vector<float> sharkPlaces;
    bool pausePopupOpen = false;
    std::vector<std::string> journal;

    bool operator==(const GameState&) const = default;
};

class ReplayRoundTripTest : public ScreenFixture {
protected:
    // The base fixture goes first, because the context and its routes used below belong to it. The
    // routes capture `this` and lead to the fixture's own `app`; a test that runs a session of its
    // own has to replace `gameStarting`.
    void SetUp() override {
        ScreenFixture::SetUp();
        engine::Settings::instance().setBool(GameLayer::TUTORIAL_SEEN_KEY, true);
        context().routes.popups = std::make_shared<PopupFactory>(context());
        context().routes.gameStarting = [this] { app.replays.gameStarting(); };
        // As the game's application does: a watched game's recorded trips reach the application.
        context().routes.appLifecycle = [this](bool toBackground) {
            if (toBackground)
                app.applicationDidEnterBackground();
            else
                app.applicationWillEnterForeground();
        };
    }
    // Ends the session while the context and engine of the base fixture are still up. It runs
    // after a failed ASSERT too, so a recording or watch cut short by one is still closed.
    void TearDown() override {
        app.replays.end();
        ScreenFixture::TearDown();
    }

    GameState stateNow() const {
        GameState state;
        // With no game in the running scene the default state comes back: an empty summary, no
        // sharks and a closed popup. A caller therefore needs some check that a game was really
        // there, such as the count of spawned sharks.
        GameLayer* game = GameLayer::inScene(engine::Director::instance().getRunningScene());
        if (!game)
            return state;
        state.summary = summarizeGame(*game);
        for (const auto& shark : game->sharks().all())
            state.sharkPlaces.push_back(shark->getPositionX());
        state.pausePopupOpen = game->pausePopup() != nullptr;
        state.journal = journal;
        return state;
    }

    // Notes the hint whose banner has just come up in the running game, with the game's frame count.
    void noteBanner(std::vector<std::pair<std::string, int>>& banners, HintBanner*& last) const {
        GameLayer* game = GameLayer::inScene(engine::Director::instance().getRunningScene());
        HintBanner* banner = nullptr;
        if (game)
            for (const auto& child : game->getChildren())
                if (auto* hints = dynamic_cast<FirstGameHints*>(child.get()))
                    banner = hints->banner();
        // A banner counts as new when its pointer differs from the last one seen, so one that
        // stays up for many frames is noted once.
        if (banner && banner != last)
            banners.emplace_back(hintName(banner->hint()), game->session().spawnCount());
        // Also stores null while no banner is up, so a hint that comes back after a gap is noted
        // again.
        last = banner;
    }

    // A zigzag from right to left across the stroke area, one point per frame.
    void drawStroke() {
        // Runs from x 900 to 540 in steps of 30, with y at 300 on odd points and 400 on even ones:
        // (870, 300), (840, 400) and so on to (540, 400), where the touch also ends. It uses up
        // twelve frames.
        runner.touchBegan(0, {900, 400});
        for (int i = 1; i <= 12; ++i) {
            runner.step();
            runner.touchMoved(0, {900.0f - 30.0f * static_cast<float>(i), i % 2 ? 300.0f : 400.0f});
        }
        runner.touchEnded(0, {540, 400});
    }

    StandInApplication app;
};

TEST_F(ReplayRoundTripTest, AResizeABackgroundTripAndTheBackKeyPlayBackExactly) {
    // Recording has to be on before the game scene is made, so that the game's start reaches a
    // session that is already recording.
    app.replays.startRecording(context(), 11, engine::dataDirectory());
    runner.run(engine::Scene::create());
    // Drops what was journalled before the game, so the recorded journal starts at the same point
    // as the watched one, which is cleared just before the watch.
    journal.clear();
    engine::Director::instance().replaceScene(GameLayer::createScene(context()),
                                              engine::Transition::fade(0.25f));
    runner.step(100);
    drawStroke();
    runner.step(40);
    engine::Director::instance().setFrameSize({1024, 768});
    runner.step(40);
    // The test plays the system's part by calling the application directly. During the watch the
    // same two methods are called through the `appLifecycle` route instead.
    app.applicationDidEnterBackground();
    runner.step(5);
    app.applicationWillEnterForeground();
    runner.step(30);
    // Shows that the trip opened the popup and the return left it open. Without it the back key
    // below would not be closing a popup, and the check after it would prove nothing.
    ASSERT_TRUE(stateNow().pausePopupOpen);
    runner.backKey();
    runner.step(300);
    const GameState recorded = stateNow();
    EXPECT_FALSE(recorded.pausePopupOpen);
    // Also rules out the default state of a scene without a game, whose closed popup would satisfy
    // the line above.
    EXPECT_GE(recorded.summary.sharksSpawned, 3);
    // Ends the recording before its file is read back below.
    app.replays.end();

    std::string error;
    const auto replay = readReplayFile(engine::dataDirectory() + "/replays/game-1.dfreplay", error);
    ASSERT_TRUE(replay) << error;
    std::vector<ReplayEvent::Kind> kinds;
    // Relies on the order of the enumerators: kinds from KeyPressed onwards are kept, and the rest
    // are dropped. The stroke leaves nothing in the expected list. One back key gives two entries,
    // a press and a release.
    for (const ReplayEvent& event : replay->events)
        if (event.kind >= ReplayEvent::Kind::KeyPressed)
            kinds.push_back(event.kind);
    EXPECT_EQ(kinds,
              (std::vector<ReplayEvent::Kind>{ReplayEvent::Kind::FrameSize, ReplayEvent::Kind::Background,
                                              ReplayEvent::Kind::Foreground, ReplayEvent::Kind::KeyPressed,
                                              ReplayEvent::Kind::KeyReleased}));

    // The watch plays on a fresh engine and a data directory of its own; the viewer's touches are
    // held back.
    engine::HeadlessRunner watcher;
    TempDir watchDir;
    engine::setDataDirectory(watchDir.path());
    // Needed after the directory changes, so that the settings in memory are those of the viewer's
    // directory and not the ones left from the recording.
    engine::Settings::instance().reload();
    journal.clear();
    // Stays empty until the watch reports its end, which is what the stepping loop further down
    // waits for.
    std::optional<GameState> watched;
    bool toTheEnd = false;
    // The state is taken inside the callback, while the watched game is still in the running
    // scene. Taken later, it could come from a scene without a game.
    app.replays.startWatching(context(), *replay, [&](const GameSummary&, bool end) {
        watched = stateNow();
        toTheEnd = end;
    });
    watcher.step(60);
    // Sends the press and release straight to the dispatcher with no frame in between, so the
    // effect on the speed can be checked at once.
    auto press = [](engine::KeyCode key) {
        engine::Director::instance().getEventDispatcher().dispatchKey(key, true);
        engine::Director::instance().getEventDispatcher().dispatchKey(key, false);
    };
    // Neither this tap nor the unassigned key may change the game. The proof is the comparison at
    // the end: a touch that got through could alter the summary, the shark places or the journal.
    watcher.tap({200, 300});
    press(engine::KeyCode::Other);
    // The viewer's keys steer the watch: four frames per frame of real time, a pause (no frame steps)
    // and on again.
    press(engine::KeyCode::Digit4);
    EXPECT_EQ(engine::Director::instance().getFramesPerStep(), 4);
    press(engine::KeyCode::Space);
    EXPECT_EQ(engine::Director::instance().getFramesPerStep(), 0);
    // The runner goes on stepping for 30 rounds, yet the Director's own frame count must not move,
    // since a paused watch runs zero frames per step.
    const uint64_t pausedAt = engine::Director::instance().getTotalFrames();
    watcher.step(30);
    EXPECT_EQ(engine::Director::instance().getTotalFrames(), pausedAt);
    // Going on returns to the speed chosen before the pause, four, and not to one.
    press(engine::KeyCode::Space);
    EXPECT_EQ(engine::Director::instance().getFramesPerStep(), 4);
    // The recording took about 527 runner steps (100 + 12 + 40 + 40 + 5 + 30 + 300), far fewer at
    // four frames each, so the limit of 2000 only stops a watch that never ends.
    ASSERT_TRUE(watcher.stepUntil([&] { return watched.has_value(); }, 2000));
    EXPECT_TRUE(toTheEnd);
    EXPECT_EQ(watched->summary, recorded.summary);
    EXPECT_EQ(watched->sharkPlaces, recorded.sharkPlaces);
    EXPECT_EQ(watched->journal, recorded.journal);
    EXPECT_EQ(engine::Director::instance().getFrameSize().width, 1024);
    // The end of the watch puts the speed back to normal after the viewer had set it to four.
    EXPECT_EQ(engine::Director::instance().getFramesPerStep(), 1);
}

TEST_F(ReplayRoundTripTest, AWatchedGameShowsTheHintsItsPlayerSaw) {
    installFirstGameHints(context().routes);
    // Has to be set before recording starts, because these are the hints the recorded player
    // counts as having seen.
    setSeenHints({Hint::ContinueOffer, Hint::CoinShark});
    app.replays.startRecording(context(), 5, engine::dataDirectory());
    runner.run(engine::Scene::create());
    engine::Director::instance().replaceScene(GameLayer::createScene(context()),
                                              engine::Transition::fade(0.25f));
    std::vector<std::pair<std::string, int>> recorded;
    HintBanner* last = nullptr;
    for (int frame = 0; frame < 900; ++frame) {
        runner.step();
        noteBanner(recorded, last);
    }
    app.replays.end();
    // Guards the `front()` below, which needs an element, and keeps two empty lists from passing
    // as a match.
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.front().first, "bomb");

    std::string error;
    const auto replay = readReplayFile(engine::dataDirectory() + "/replays/game-1.dfreplay", error);
    ASSERT_TRUE(replay) << error;
    // The viewer has seen other hints than the player did; the watch shows the player's.
    engine::HeadlessRunner watcher;
    TempDir watchDir;
    engine::setDataDirectory(watchDir.path());
    engine::Settings::instance().reload();
    // Shares no hint with the recorded player's list, so a watch that went by the viewer's own
    // list would start from a different set.
    setSeenHints({Hint::BombButton});
    bool finished = false;
    app.replays.startWatching(context(), *replay, [&](const GameSummary&, bool) { finished = true; });
    std::vector<std::pair<std::string, int>> watched;
    // Forgets the last banner of the recording. The pointer is only compared, never followed, but
    // a new banner at the same address would otherwise be missed.
    last = nullptr;
    ASSERT_TRUE(watcher.stepUntil(
        [&] {
            // The condition samples the banner as well, so hints are noted between steps just as
            // in the recording loop. The last sample is taken before the finish is reported.
            noteBanner(watched, last);
            return finished;
        },
        2000));
    EXPECT_EQ(watched, recorded);
}

TEST_F(ReplayRoundTripTest, ASessionKeepsItsLastGameWhenItEndsAndTheNextOneStartsWithNothing) {
    const std::string replays = engine::dataDirectory() + "/replays";
    auto playAGame = [this] {
        engine::Director::instance().replaceScene(GameLayer::createScene(context()),
                                                  engine::Transition::fade(0.25f));
        runner.step(200);
    };
    runner.run(engine::Scene::create());
    {
        ReplaySession first;
        // The route holds a reference to a session that dies with this block, so it is replaced
        // before another game starts.
        context().routes.gameStarting = [&first] { first.gameStarting(); };
        first.startRecording(context(), 3, engine::dataDirectory());
        playAGame();
        ASSERT_NE(first.store(), nullptr);
        // Gone in the middle of its game, without a word to it.
    }
    // The session was never told to end, so the file must come from its destruction.
    EXPECT_TRUE(std::filesystem::exists(replays + "/game-1.dfreplay"));

    ReplaySession second;
    EXPECT_EQ(second.store(), nullptr);
    EXPECT_EQ(second.watchInProgress(), nullptr);
    EXPECT_TRUE(second.lifecycleReachesGame(ReplayEvent::Kind::Background));
    // Nothing of the first session's recording reaches the games after it: no seed, no replay.
    context().routes.gameStarting = [&second] { second.gameStarting(); };
    context().random.seed(99);
    // A separate source with the same seed gives the expected first number without drawing from
    // the context's. If `gameStarting()` reseeded or drew, the next number would differ.
    const uint32_t firstDraw = engine::RandomSource(99).next();
    second.gameStarting();
    EXPECT_EQ(context().random.next(), firstDraw);
    playAGame();
    engine::Director::instance().replaceScene(engine::Scene::create());
    runner.step(2);
    second.end();
    // With game-1 already in the folder, a second recording would have been numbered 2.
    EXPECT_FALSE(std::filesystem::exists(replays + "/game-2.dfreplay"));
}

TEST_F(ReplayRoundTripTest, AWatchStartsWithTheRecordedHintsOrNoneForAnOlderRecording) {
    ReplayPlayerData data = currentPlayerData(context());
    const struct {
        // No value and an empty list mean different things: without one, all hints count as seen,
        // while an empty list means the player had seen none. A name that matches no hint is
        // dropped.
        std::optional<std::vector<std::string>> recorded;
        std::vector<Hint> seen;
    } cases[] = {
        {std::nullopt, {ALL_HINTS.begin(), ALL_HINTS.end()}},
        {std::vector<std::string>{"pearl", "no_such_hint"}, {Hint::PearlOpen}},
        {std::vector<std::string>{}, {}},
    };
    // The cases run on the same context, so they also show that applying a list replaces the
    // earlier one: after all hints were seen, the second case leaves only the pearl hint.
    for (const auto& c : cases) {
        data.hintsSeen = c.recorded;
        applyPlayerData(context(), data);
        EXPECT_EQ(seenHints(), c.seen);
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
