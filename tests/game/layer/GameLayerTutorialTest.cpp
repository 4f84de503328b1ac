/*
 * Follows the tutorial from a start on fresh data to the first spawned shark. A tap or a correct
 * stroke moves it on one step, half a second later; the third step removes its sharks and document
 * and adds a countdown layer to the game. The session stays Frozen until three seconds of
 * countdown have passed, then turns Running, and normal spawning begins one interval later.
 * Finishing a step means tapping and then stepping 30 frames, so the tests count their frames from
 * that point.
 */
#include "GameLayerFixture.h"
#include "engine/base/Settings.h"
#include "engine/render/nodes/Label.h"
#include "game/layer/TutorialLayer.h"

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::TutorialLayer;

class TutorialTest : public GameLayerTest {
protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        startGame(false);
    }

    void tapStrokeArea() { runner.tap({900, 300}); }

    // Searches only the game's direct children and returns null when no countdown is there, before
    // the last step or after the layer has left.
    TutorialLayer* countdown() {
        for (const auto& child : game->getChildren())
            if (auto* layer = dynamic_cast<TutorialLayer*>(child.get()))
                return layer;
        return nullptr;
    }

    // Taps, then waits out the 0.5 s step.
    void finishStep() {
        tapStrokeArea();
        runner.step(30);
    }
};

TEST_F(TutorialTest, AFreshDataDirectoryShowsTheTutorialAndStoresTheFlagAtOnce) {
    EXPECT_FALSE(game->session().isTutorialDone());
    EXPECT_EQ(game->session().state(), GameState::Frozen);
    EXPECT_NE(game->tutorial().documentNode(), nullptr);
    ASSERT_EQ(game->sharks().all().size(), 3u);
    EXPECT_EQ(game->sharks().all()[0]->getCurrentSymbol(), "V");
    EXPECT_EQ(game->sharks().all()[1]->getCurrentSymbol(), "M");
    EXPECT_EQ(game->sharks().all()[2]->getCurrentSymbol(), "W");
    reloadStoredData();
    EXPECT_TRUE(engine::Settings::instance().getBool("tut", false));

    // Five seconds, more than three spawn intervals of 90 frames, yet nothing spawns while the
    // tutorial holds the session Frozen.
    runner.step(300);
    EXPECT_EQ(game->session().spawnCount(), 0);

    // The flag was stored when the tutorial appeared, not when it ended, so a second start skips
    // it although no step was taken.
    startGame(false);
    runner.step();
    EXPECT_TRUE(game->session().isTutorialDone());
    EXPECT_EQ(game->tutorial().documentNode(), nullptr);
    EXPECT_EQ(game->session().state(), GameState::Running);
}

TEST_F(TutorialTest, TheTutorialSharksAreCentredOnTheirAuthoredPlaces) {
    ASSERT_EQ(game->sharks().all().size(), 3u);
    for (const auto& shark : game->sharks().all()) {
        SCOPED_TRACE(shark->getCurrentSymbol());
        EXPECT_EQ(shark->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        const engine::Rect box = shark->getBoundingBox();
        EXPECT_FLOAT_EQ(box.midX(), shark->getPositionX());
        EXPECT_FLOAT_EQ(box.midY(), shark->getPositionY());
    }
}

TEST_F(TutorialTest, EachTapAdvancesOneStepHalfASecondLater) {
    // Copies the list's handle, so the shark can still be asked for its parent after the step has
    // taken it out of the scene.
    auto first = game->sharks().all()[0];
    tapStrokeArea();
    runner.step(29);
    EXPECT_EQ(game->tutorial().step(), 0);
    runner.step(1);
    EXPECT_EQ(game->tutorial().step(), 1);
    EXPECT_EQ(first->getParent(), nullptr);
    finishStep();
    EXPECT_EQ(game->tutorial().step(), 2);
    EXPECT_FALSE(game->session().isTutorialDone());
}

TEST_F(TutorialTest, DrawingTheRightSymbolSlashesTheTutorialShark) {
    auto first = game->sharks().all()[0];
    drawStroke(strokeOf("V"));
    // The symbol goes at once, while the step itself still waits out the 30 frames.
    EXPECT_EQ(first->getCurrentSymbol(), "");
    runner.step(30);
    EXPECT_EQ(game->tutorial().step(), 1);
}

TEST_F(TutorialTest, QuickTapsNeverAdvancePastTheEnd) {
    finishStep();
    finishStep();
    ASSERT_EQ(game->tutorial().step(), 2);
    // Two taps together and a third 10 frames later all fall within one pending step, so they must
    // count as one: step 2 goes to 3, not beyond. The 60 frames that follow outlast the delay of
    // the latest tap.
    tapStrokeArea();
    tapStrokeArea();
    runner.step(10);
    tapStrokeArea();
    runner.step(60);
    EXPECT_EQ(game->tutorial().step(), 3);
    EXPECT_TRUE(game->session().isTutorialDone());
    EXPECT_TRUE(game->sharks().all().empty());
    EXPECT_EQ(game->tutorial().documentNode(), nullptr);
    tapStrokeArea();
    runner.step(60);
    EXPECT_EQ(game->tutorial().step(), 3);
}

TEST_F(TutorialTest, SharksSpawnFromThreeSecondsAfterTheLastStep) {
    finishStep();
    finishStep();
    finishStep();
    ASSERT_TRUE(game->session().isTutorialDone());
    ASSERT_NE(countdown(), nullptr);
    // 179 + 1 frames are the three seconds before Running, and 89 + 1 are the first spawn
    // interval. The first shark thus comes 270 frames after the last step, and the timer does not
    // run during the countdown.
    runner.step(179);
    EXPECT_EQ(game->session().state(), GameState::Frozen);
    runner.step(1);
    EXPECT_EQ(game->session().state(), GameState::Running);
    runner.step(89);
    EXPECT_EQ(game->session().spawnCount(), 0);
    runner.step(1);
    EXPECT_EQ(game->session().spawnCount(), 1);
}

TEST_F(TutorialTest, TheCountdownShowsThreeTwoOneStartASecondEachThenLeaves) {
    finishStep();
    finishStep();
    tapStrokeArea();
    runner.step(30);
    auto* layer = countdown();
    ASSERT_NE(layer, nullptr);
    engine::Ref<engine::Node> keep(layer);
    auto shown = [&] {
        if (layer->getChildrenCount() != 1)
            return std::string("<none>");
        auto* label = dynamic_cast<engine::Label*>(layer->getChildren().front().get());
        return label ? label->getString() : std::string("<no label>");
    };
    EXPECT_EQ(shown(), "3");
    // START appears 180 frames in, the moment the session turns Running, so the layer is still on
    // screen for the first second of play.
    for (const char* text : {"2", "1", "START"}) {
        runner.step(60);
        EXPECT_EQ(shown(), text);
    }
    runner.step(60);
    EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(TutorialTest, RemovingTheDocumentEarlyLeavesTheTutorialRunningWithoutIt) {
    // The document and its timeline belong to the layer; the tutorial only watches them.
    engine::Node* document = game->tutorial().documentNode();
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->getParent(), game);
    document->removeFromParent();
    EXPECT_FALSE(game->tutorial().isShowing());
    // With the document gone, a resize has nothing to lay out and must cope with that, both here
    // and after two more steps.
    game->onResize();
    finishStep();
    finishStep();
    EXPECT_EQ(game->tutorial().step(), 2);
    ASSERT_FALSE(game->sharks().empty());
    // Index 2 still names the third tutorial shark after two steps, as advancing does not shift
    // the list.
    EXPECT_NE(game->sharks()[2].getParent(), nullptr);
    game->onResize();
    finishStep();
    EXPECT_TRUE(game->session().isTutorialDone());
    EXPECT_NE(countdown(), nullptr);
}

}  // namespace
}  // namespace deepfin_test
