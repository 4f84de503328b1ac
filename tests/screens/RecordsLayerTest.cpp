/*
 * Adds finished game results straight to the context's records, without playing, then compares the
 * text lines of the records screen with what those results add up to. The screen is reached
 * through the menu in one test and built directly in the other. The records are reloaded around
 * each test, so that one does not start from results another left in memory.
 */
#include "MenuFixture.h"
#include "data/Records.h"
#include "screens/RecordsLayer.h"

#include <string>
#include <vector>

namespace {

using com::kolta::deepfin::GameResult;
using com::kolta::deepfin::Records;
using com::kolta::deepfin::RecordsLayer;

class RecordsLayerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        context().records.reload();
    }
    void TearDown() override {
        MenuFixture::TearDown();
        context().records.reload();
    }
    // Null when another screen is running, which is how the test checks that the screen was left.
    RecordsLayer* runningRecords() const {
        return dynamic_cast<RecordsLayer*>(runner.runningScene()->getChildren().at(0).get());
    }
};

TEST_F(RecordsLayerTest, TheTrophyOpensTheRecordsWithTheTenBestAndTheLifetimeFigures) {
    // The totals are 12 + 30 + 0 = 42 sharks, 3 x 3 = 9 coins and 3 x 2 = 6 bombs. The zero score
    // gets no line among the best. It is also the continued game and comes last, so the expected
    // row of 2 is the longest one, not the current one.
    for (int score : {12, 30, 0}) {
        GameResult game;
        game.score = score;
        game.sharksSlashed = score;
        game.coinsEarned = 3;
        game.bombsUsed = 2;
        game.continued = score == 0;
        game.speedPercent = score == 30 ? 70 : 100;
        context().records.addGame(game, "2026-12-2" + std::to_string(score % 10));
    }
    openMenu();
    tapOn(*menu->getScoreButton());
    runner.step(20);
    RecordsLayer* records = runningRecords();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(journalHas("screen Records Screen"));
    EXPECT_EQ(records->bestLines(),
              (std::vector<std::string>{"1.  30   2026-12-20   70 %", "2.  12   2026-12-22   100 %"}));
    EXPECT_EQ(records->figureLines(),
              (std::vector<std::string>{"Games: 3", "Sharks slashed: 42", "Coins earned: 9", "Bombs used: 6",
                                        "Games in a row", "without a continue: 2"}));
    runner.backKey();
    runner.step(20);
    EXPECT_EQ(runningRecords(), nullptr);
}

TEST_F(RecordsLayerTest, NoScoresYetSaysSo) {
    runner.run(RecordsLayer::createScene(context()));
    ASSERT_NE(runningRecords(), nullptr);
    EXPECT_EQ(runningRecords()->bestLines(), (std::vector<std::string>{"No scores yet: slash a shark!"}));
}

}  // namespace
