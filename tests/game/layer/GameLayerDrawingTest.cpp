/*
 * Plays the game through touches on the headless runner: strokes that slash the symbols of sharks,
 * taps to the left of the stroke area that send the diver down, and the pearl that opens and
 * closes with running time. A frame lasts 1/60 s, so step counts are times, and some checks stand
 * one frame to either side of a moment. Sharks placed for a stroke stand still and show known
 * symbols. Long waits go through stepKeepingSharksAway(), because a shark that gets past the diver
 * freezes the game.
 */
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "game/GameConstants.h"
#include "game/objects/Treasure.h"

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::testPlayerValues;
using com::kolta::deepfin::SharkState::Dead;

TEST_F(GameLayerTest, ARecognisedStrokeSlashesTheCurrentSymbolThenTheLastOneKills) {
    startGame();
    // Symbols are used from the back of the list: V is current first, then W, then the empty
    // string.
    auto* shark = placeShark({"W", "V"}, SharkKind::Large, {900, 300});
    auto* bystander = placeShark({"M"}, SharkKind::Small, {950, 450});
    drawStroke(strokeOf("V"));
    EXPECT_EQ(shark->getCurrentSymbol(), "W");
    EXPECT_EQ(bystander->getCurrentSymbol(), "M");
    EXPECT_EQ(effectsPlayed("sounds/slashed.wav"), 1);
    EXPECT_EQ(game->trailNode()->getChildrenCount(), 0u);

    drawStroke(strokeOf("W"));
    EXPECT_EQ(shark->getCurrentSymbol(), "");
    EXPECT_NE(shark->getState(), SharkState::Dead);
    // The last slash leaves the shark alive for a while; it is Dead within 36 frames, and one more
    // frame takes it out of the list.
    runner.step(36);
    EXPECT_EQ(shark->getState(), SharkState::Dead);
    runner.step();
    // The shark may be freed by now, so its pointer is compared but not followed.
    for (const auto& live : game->sharks().all())
        EXPECT_NE(live.get(), shark);
    EXPECT_EQ(testPlayerValues().score, 1);
}

TEST_F(GameLayerTest, TwoSharksShowingTheSameSymbolAreBothSlashed) {
    startGame();
    auto* first = placeShark({"M"}, SharkKind::Small, {800, 200});
    auto* second = placeShark({"M"}, SharkKind::Small, {950, 450});
    drawStroke(strokeOf("M"));
    EXPECT_EQ(first->getCurrentSymbol(), "");
    EXPECT_EQ(second->getCurrentSymbol(), "");
}

TEST_F(GameLayerTest, ATapInTheStrokeAreaLeavesOneDotAndSlashesNothing) {
    startGame();
    auto* shark = placeShark({"V"}, SharkKind::Small, {900, 300});
    runner.touchBegan(0, {700, 300});
    EXPECT_EQ(game->strokes().points().size(), 1u);
    EXPECT_EQ(game->trailNode()->getChildrenCount(), 1u);
    runner.touchEnded(0, {700, 300});
    EXPECT_EQ(shark->getCurrentSymbol(), "V");
    EXPECT_EQ(game->trailNode()->getChildrenCount(), 0u);
}

TEST_F(GameLayerTest, MovingOutOfTheStrokeAreaClearsTheStrokeAndTrail) {
    startGame();
    const float left = game->strokeAreaLeft();
    runner.touchBegan(0, {left + 300, 300});
    runner.touchMoved(0, {left + 250, 320});
    runner.touchMoved(0, {left + 200, 340});
    ASSERT_EQ(game->strokes().points().size(), 3u);
    ASSERT_EQ(game->trailNode()->getChildrenCount(), 3u);
    // Five units outside the area is enough to drop all three points, although the finger is still
    // down.
    runner.touchMoved(0, {left - 5, 340});
    EXPECT_TRUE(game->strokes().points().empty());
    EXPECT_EQ(game->trailNode()->getChildrenCount(), 0u);
    // The same finger coming back begins a new stroke with one point; the dropped points do not
    // return.
    runner.touchMoved(0, {left + 100, 340});
    EXPECT_EQ(game->strokes().points().size(), 1u);
}

TEST_F(GameLayerTest, TheDiveTakesOneSecondDownAndOneBackAndIgnoresTouchesMeanwhile) {
    startGame();
    auto* player = game->diver();
    auto* pearl = game->pearl();
    const engine::Vec2 home = player->getPosition();
    runner.touchBegan(0, {50, 300});
    runner.touchEnded(0, {50, 300});
    EXPECT_FALSE(game->session().isDiverReady());
    runner.step(60);
    EXPECT_NEAR(player->getPositionY(), pearl->getPositionY() + player->getSize().height * 0.5f, 0.5f);
    // A tap at the lowest point must not start or prolong a dive: the diver is still ready 120
    // frames after the first touch, and not one frame sooner.
    runner.tap({50, 300});
    runner.step(59);
    EXPECT_FALSE(game->session().isDiverReady());
    runner.step(1);
    EXPECT_TRUE(game->session().isDiverReady());
    EXPECT_NEAR(player->getPositionX(), home.x, 0.01f);
    EXPECT_NEAR(player->getPositionY(), home.y, 0.5f);
}

TEST_F(GameLayerTest, ADiveToTheOpenPearlPaysAndToTheClosedOneNothing) {
    startGame();
    auto* pearl = game->pearl();
    runner.tap({50, 300});
    stepKeepingSharksAway(120);
    EXPECT_TRUE(pearl->isVisible());
    EXPECT_EQ(effectsPlayed("sounds/bonus.wav"), 0);

    // The pearl opens at 7.0 s of running time; this dive reaches it at 7.5 s.
    stepKeepingSharksAway(390 - 120);
    ASSERT_FALSE(pearl->isOpen());
    // This dive starts at frame 390. The pearl opens 30 frames later, at 420, and the diver
    // arrives at 450, so the two steps of 30 check each event on its own.
    runner.tap({50, 300});
    stepKeepingSharksAway(30);
    ASSERT_TRUE(pearl->isOpen());
    stepKeepingSharksAway(30);
    EXPECT_FALSE(pearl->isVisible());
    EXPECT_EQ(effectsPlayed("sounds/bonus.wav"), 1);
}

TEST_F(GameLayerTest, ThePearlOpensAtSevenSecondsOfRunningTimeAndStandsStillWhileFrozen) {
    startGame();
    auto* pearl = game->pearl();
    stepKeepingSharksAway(419);
    EXPECT_FALSE(pearl->isOpen());
    stepKeepingSharksAway(1);
    EXPECT_TRUE(pearl->isOpen());
    // Two seconds after opening, at frame 540, the pearl is closed again.
    stepKeepingSharksAway(120);
    EXPECT_FALSE(pearl->isOpen());

    // One unit to the left of the diver counts as past it, and the next frame freezes the game.
    placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
    runner.step();
    ASSERT_EQ(game->session().state(), GameState::Frozen);
    stepKeepingSharksAway(600);
    EXPECT_FALSE(pearl->isOpen());
}

}  // namespace
}  // namespace deepfin_test
