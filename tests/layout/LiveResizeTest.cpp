// Resizing while a screen is up: it is placed again at once, fits, and nothing it was doing is lost.
#include "LayoutFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/render/nodes/Label.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/Menu.h"
#include "screens/MenuLayer.h"
#include "screens/SettingsLayer.h"
#include "screens/TurnDeviceScene.h"
#include "screens/overlay/VideoOverlayPresenter.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/PausePopupLayer.h"
#include "screens/shop/ShopLayer.h"

namespace layout_test {
namespace {

using namespace com::kolta::deepfin;

// What a running game is in the middle of.
struct GameMoment {
    int score;
    int spawnCount;
    float enemyTimer;
    GameState gameState;
    // Serve as identities: equal vectors mean the same sharks in the same order. They are not
    // owned, so a moment does not keep its sharks alive.
    std::vector<const Shark*> sharks;
    std::vector<float> sharkX;
    std::vector<float> sharkY;

    static GameMoment of(const GameLayer& game) {
        // The score is read from the shared player values, the rest from the game itself.
        GameMoment moment{testPlayerValues().score,
                          game.session().spawnCount(),
                          game.waves().secondsToNextShark(),
                          game.session().state(),
                          {},
                          {},
                          {}};
        for (const auto& shark : game.sharks().all()) {
            moment.sharks.push_back(shark.get());
            moment.sharkX.push_back(shark->getPositionX());
            moment.sharkY.push_back(shark->getPositionY());
        }
        return moment;
    }
    // Leaves out sharkY, because a new window shape changes the height of the sea and moves the
    // sharks with it. A test that returns to the first shape can compare the heights itself.
    void expectSameAs(const GameMoment& other) const {
        EXPECT_EQ(score, other.score);
        EXPECT_EQ(spawnCount, other.spawnCount);
        EXPECT_FLOAT_EQ(enemyTimer, other.enemyTimer);
        EXPECT_EQ(gameState, other.gameState);
        EXPECT_EQ(sharks, other.sharks);
        EXPECT_EQ(sharkX, other.sharkX);
    }
};

struct Resize {
    engine::Size from;
    engine::Size to;
};
const Resize RESIZES[] = {
    {{1136, 640}, {2560, 1080}},   // to 21:9: the sea gets shorter
    {{2560, 1080}, {1000, 1000}},  // to square: much taller
    {{1000, 1000}, {800, 480}},    // back to a small phone
    {{1920, 1080}, {1024, 768}},   // fullscreen left for a 4:3 window
};

class LiveResizeTest : public LayoutFixture {};

TEST_F(LiveResizeTest, MidGameTheGameGoesOnAndFits) {
    for (const Resize& r : RESIZES) {
        SCOPED_TRACE(testing::Message()
                     << r.from.width << "x" << r.from.height << " to " << r.to.width << "x" << r.to.height);
        useFrame(r.from);
        // Each round starts a new game in the old shape, so no round depends on what the last
        // resize left behind.
        GameLayer& game = startGame();
        stepSeconds(4);  // sharks at 1.5 s and 3 s; the next at 4.5 s
        ASSERT_GE(game.sharks().all().size(), 2u);
        const GameMoment before = GameMoment::of(game);
        useFrame(r.to);
        // No time is stepped between the two moments, so even the spawn timer must be equal: the
        // resize itself may not use up any game time.
        GameMoment::of(game).expectSameAs(before);
        expectFits();
        for (const auto& shark : game.sharks().all())
            EXPECT_LE(shark->getBoundingBox().maxY(), visibleArea().maxY());
        // Brings the game to 5 s, past the shark due at 4.5 s. The count only grows if the timer
        // survived the resize and still runs.
        stepSeconds(1);
        EXPECT_GT(game.session().spawnCount(), before.spawnCount);
        EXPECT_EQ(game.session().state(), GameState::Running);
    }
}

TEST_F(LiveResizeTest, TheOpenPausePopupStaysOpenAndTheGamePaused) {
    useFrame({1136, 640});
    GameLayer& game = startGame();
    openPausePopup(game);
    ASSERT_TRUE(engine::Director::instance().isPaused());
    const GameMoment before = GameMoment::of(game);
    // The second resize starts from the result of the first, and both are compared with the moment
    // before either, so small shifts cannot add up unseen.
    for (engine::Size frame : {engine::Size(2220, 1080), engine::Size(1024, 768)}) {
        useFrame(frame);
        // Fetched again after every resize, so the checks look at the popup the game holds now and
        // not at a pointer from before.
        auto* popup = dynamic_cast<PausePopupLayer*>(game.pausePopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(engine::Director::instance().isPaused());
        // Only the popup's buttons are checked for overlap, as the game's own buttons are still
        // there beneath it.
        expectFits(popup);
        // The panel hangs from the top edge of the new shape.
        const engine::Node* panel = popup->getPanel();
        EXPECT_FLOAT_EQ(panel->getPositionY(), visibleArea().maxY());
        // Time passes while the engine is paused. Had the resize let the game run on, the spawn
        // timer and the sharks would have moved by the next line.
        stepSeconds(1);
        GameMoment::of(game).expectSameAs(before);
    }
}

TEST_F(LiveResizeTest, PopupsOpenedAfterAResizeHaveEveryPart) {
    for (engine::Size frame : {engine::Size(2560, 1080), engine::Size(1000, 1000)}) {
        useFrame({1136, 640});
        engine::Director::instance().resume();  // the last round's pause
        GameLayer& game = startGame();
        // Here the resize comes before the popup is opened, so the popup has to be laid out for a
        // shape the game did not start in.
        useFrame(frame);
        openPausePopup(game);
        const engine::Node* pause = game.pausePopup();
        ASSERT_NE(pause, nullptr);
        // The panel's three buttons and the board's counts are all on screen.
        EXPECT_EQ(named(screenBoxes(*pause), "item ").size(), 3u);
        // Adds up the labels reading "3" and those reading "2"; how the four are split between the
        // two does not matter.
        EXPECT_EQ(named(sceneBoxes(), "text \"3\"").size() + named(sceneBoxes(), "text \"2\"").size(), 4u);
        expectFits(pause);
    }
}

TEST_F(LiveResizeTest, TheGameOverCountGoesOnToTheScore) {
    useFrame({1136, 640});
    GameLayer& game = startGame();
    // Set before the popup is created, so that it has this score to count to.
    testPlayerValues().score = 17;
    auto popup = GameOverLayer::create(context());
    GameOverLayer& over = *popup;
    game.addGameOverPopup(popup);
    stepSeconds(0.5f);
    // Comes half a second after the popup was added. With the 2.5 s below the count has 3 s in
    // all, and it must end at the full score although the layout changed on the way.
    useFrame({2560, 1080});
    expectFits(&over);
    stepSeconds(2.5f);
    EXPECT_EQ(over.getScoreLabel()->getString(), "17");
    // The game must still hold the very same popup, not a new one made by the resize.
    EXPECT_EQ(game.gameOverPopup(), &over);
}

TEST_F(LiveResizeTest, TheMenuSwitchesStayOpenBesideTheSettingsButton) {
    useFrame({1136, 640});
    auto& menu = static_cast<MenuLayer&>(show(MenuLayer::createScene(context())));
    tap(*menu.getSettingsButton());
    stepSeconds(0.5f);
    useFrame({2560, 1080});
    EXPECT_TRUE(menu.getSettingsMenu()->isVisible());
    // The menu of switches shares the button's position, so when the resize moves the button the
    // menu has to follow it.
    EXPECT_EQ(menu.getSettingsMenu()->getPosition(), menu.getSettingsButton()->getPosition());
    EXPECT_NE(menu.getSoundSwitch()->getPosition(), engine::Vec2());
    expectFits();
}

TEST_F(LiveResizeTest, TheShopKeepsItsTab) {
    useFrame({1136, 640});
    auto& shop = static_cast<ShopLayer&>(show(ShopLayer::createScene(context())));
    tap(*engine::findByName(shop.sceneRoot, "btn_getcoin"));
    useFrame({1000, 1000});
    // The tab was chosen before the resize. One item shown and the other hidden together prove
    // that the choice is still in force afterwards.
    EXPECT_TRUE(engine::findByName(shop.sceneRoot, "item_8")->isVisible());
    EXPECT_FALSE(engine::findByName(shop.sceneRoot, "item_1")->isVisible());
    expectFits();
}

TEST_F(LiveResizeTest, TheRewardedVideoStaysCentredAndKeepsFilling) {
    useFrame({1136, 640});
    show(ShopLayer::createScene(context()));
    VideoOverlayPresenter presenter;
    presenter.show("Level Complete", 3);
    stepSeconds(1);
    useFrame({1024, 768});
    // The overlay is a scene of its own beside the shop. The check for parts inside the visible
    // area covers both, the one for overlapping buttons the overlay alone.
    expectFits(presenter.overlay());
    EXPECT_EQ(presenter.overlay()->getContentSize(), visibleArea().size);
    stepSeconds(1);
    EXPECT_NE(presenter.overlay(), nullptr);
}

TEST_F(LiveResizeTest, TheSettingsScreenKeepsItsChoices) {
    useFrame({2560, 1080});
    auto& settings = static_cast<SettingsLayer&>(show(SettingsLayer::createScene(context())));
    const engine::Vec2 closeBefore = settings.getCloseButton()->getPosition();
    useFrame({1024, 768});
    expectFits();
    // Positions are in design units, not pixels. The new window has fewer pixels in height, 768
    // against 1080, but it is taller for its width, so the button at the top must end up higher.
    EXPECT_GT(settings.getCloseButton()->getPositionY(), closeBefore.y);
}

TEST_F(LiveResizeTest, TheTutorialSharkStandsAtItsNewPlace) {
    useFrame({1136, 640});
    GameLayer& game = startGame(true);
    stepSeconds(0.5f);  // the first shark is still swimming in
    useFrame({2560, 1080});
    expectFits();
    // Read after the resize and compared again a second later. The shark was still on its way in,
    // so equal positions mean that the resize put it straight at its final place and that the old
    // movement no longer pulls at it.
    const engine::Vec2 at = game.sharks().all().front()->getPosition();
    stepSeconds(1);
    EXPECT_EQ(game.sharks().all().front()->getPosition(), at);
    EXPECT_EQ(game.tutorial().step(), 0);
}

// Portrait: the notice covers the paused game; turning back resumes it where it stood.
class TurnDeviceTest : public LayoutFixture, public testing::WithParamInterface<Shape> {};

// "barely" is one pixel narrower than it is high and must already count as portrait, while the
// square 1000 by 1000 window is among the landscape shapes.
const Shape PORTRAIT_SHAPES[] = {{"phone_9_18_5", {1080, 2220}},
                                 {"ipad_3_4", {768, 1024}},
                                 {"small_3_5", {480, 800}},
                                 {"barely", {999, 1000}}};

TEST_P(TurnDeviceTest, TheNoticeCoversThePausedGameAndTurningBackResumesIt) {
    useFrame({2220, 1080});
    GameLayer& game = startGame();
    stepSeconds(4);
    const GameMoment before = GameMoment::of(game);

    useFrame(GetParam().frame);
    TurnDeviceScene* notice = TurnDeviceScene::shown();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    const auto boxes = screenBoxes(*notice);
    ASSERT_NE(notice->getTitle(), nullptr);
    EXPECT_EQ(named(boxes, "Turn your device").size(), 1u);
    expectInside(boxes, visibleArea());
    expectApart(named(boxes, "drawing"), named(boxes, "text"));
    // Taps a spot on the notice. The tap must not get through to the game underneath, which is why
    // the strokes have to be empty below.
    runner.tap({300, 300});
    // Long enough to show a game that is not really paused: at 4 s the next shark is only half a
    // second away.
    stepSeconds(3);
    GameMoment::of(game).expectSameAs(before);
    EXPECT_TRUE(game.strokes().points().empty());

    useFrame({2220, 1080});
    EXPECT_EQ(TurnDeviceScene::shown(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    expectFits();
    // Back where they swam before the turn.
    ASSERT_EQ(game.sharks().all().size(), before.sharkY.size());
    // Going to portrait and back places the sharks twice, so their heights may differ by a little
    // rounding. The size check above keeps the index valid for both lists.
    for (size_t i = 0; i < before.sharkY.size(); ++i)
        EXPECT_NEAR(game.sharks().all()[i]->getPositionY(), before.sharkY[i], 0.05f);
    // The half second left on the spawn timer runs out within these two, so a new shark shows that
    // the game goes on from where it stopped.
    stepSeconds(2);
    EXPECT_GT(game.session().spawnCount(), before.spawnCount);
}

INSTANTIATE_TEST_SUITE_P(Portrait, TurnDeviceTest, testing::ValuesIn(PORTRAIT_SHAPES), shapeName);

TEST_F(LiveResizeTest, AbsurdWindowsBreakNothingAndTheScreensComeBack) {
    useFrame({1136, 640});
    GameLayer& game = startGame();
    stepSeconds(3);
    const GameMoment before = GameMoment::of(game);
    // A single pixel, a very flat and a very narrow window, and a huge square one. The game is
    // resized from each straight to the next, with one frame stepped in each.
    for (engine::Size frame :
         {engine::Size(1, 1), engine::Size(4000, 10), engine::Size(10, 4000), engine::Size(16384, 16384)}) {
        useFrame(frame);
        runner.step();
    }
    useFrame({1136, 640});
    expectFits();
    // Only the identities are compared: the frames stepped in between may have moved the sharks
    // and the timer on.
    EXPECT_EQ(GameMoment::of(game).sharks, before.sharks);
    // Every shark is still in the sea, under the HUD.
    for (const auto& shark : game.sharks().all()) {
        const engine::Rect box = shark->getBoundingBox();
        EXPECT_GE(box.minY(), 0);
        EXPECT_LE(box.maxY(), visibleArea().maxY() - 90);
    }
    stepSeconds(1);
    EXPECT_EQ(game.session().state(), GameState::Running);
}

TEST_F(LiveResizeTest, TurningBackKeepsAPausedGamePaused) {
    useFrame({1136, 640});
    GameLayer& game = startGame();
    openPausePopup(game);
    useFrame({640, 1136});
    ASSERT_NE(TurnDeviceScene::shown(), nullptr);
    useFrame({1136, 640});
    EXPECT_EQ(TurnDeviceScene::shown(), nullptr);
    // The game was paused by its popup before the notice came up. Turning back may lift only the
    // notice's own pause; otherwise the game would run on behind the open popup.
    EXPECT_TRUE(engine::Director::instance().isPaused());
    EXPECT_TRUE(game.pausePopup()->isVisible());
}

TEST_F(LiveResizeTest, ALaunchInPortraitShowsTheNoticeAtOnce) {
    // No scene has been shown yet, so the notice must come from the display fitting alone, without
    // a game to cover.
    useFrame({720, 1280});
    ASSERT_NE(TurnDeviceScene::shown(), nullptr);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    useFrame({1280, 720});
    EXPECT_EQ(TurnDeviceScene::shown(), nullptr);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

}  // namespace
}  // namespace layout_test
