// The hints in a real game: each at its moment, once ever, above the game and never in its way.
#include "GameLayerFixture.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "engine/platform/Director.h"
#include "engine/render/nodes/Label.h"
#include "game/hints/FirstGameHints.h"
#include "game/layer/LayerText.h"
#include "game/objects/Treasure.h"

#include <optional>
#include <vector>

namespace deepfin_test {
namespace {

using com::kolta::deepfin::FirstGameHints;
using com::kolta::deepfin::GameData;
using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::Hint;
using com::kolta::deepfin::hintSeenKey;
using com::kolta::deepfin::installFirstGameHints;
using com::kolta::deepfin::testPlayerValues;

// Runs the real game with the hints installed and reads the banner now on show. The helpers work
// on the current game, so startGame has to come before them. A hint is remembered once shown, and
// a test that needs a second banner must therefore use a different hint.
class FirstGameHintsTest : public GameLayerTest {
protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        // Installed after the base set-up and before a test calls startGame, so the games started
        // here have the hints.
        installFirstGameHints(context().routes);
    }

    FirstGameHints* hints() const {
        for (const auto& child : game->getChildren())
            if (auto* found = dynamic_cast<FirstGameHints*>(child.get()))
                return found;
        return nullptr;
    }
    // Empty both when there is no banner and when the game has no hints node at all. A test for an
    // absent banner proves more if hints() is checked as well.
    std::optional<Hint> bannerHint() const {
        auto* banner = hints() ? hints()->banner() : nullptr;
        return banner ? std::optional<Hint>(banner->hint()) : std::nullopt;
    }
    float halfWay() const { return (game->strokeAreaLeft() + 1136) / 2; }
    // Sets up the situation that calls for the given hint; the caller must still step the game for
    // the banner to appear.
    void bringMomentOf(Hint hint) {
        switch (hint) {
            case Hint::BombButton:
                placeShark({"V"}, SharkKind::Small, {halfWay() - 10, 300});
                break;
            case Hint::CoinShark:
                placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
                break;
            case Hint::PearlOpen:
                // The clam's closed time passes with no shark near.
                stepKeepingSharksAway(static_cast<int>(com::kolta::deepfin::Treasure::CLOSED_DURATION * 60) +
                                      2);
                break;
            case Hint::ContinueOffer:
                // Exactly the price, the smallest amount that can pay for it. The shark is then
                // placed one unit to the left of the diver.
                testPlayerValues().totalCoin = GameLayer::CONTINUE_PRICE;
                placeShark({"V"}, SharkKind::Small, {game->diver()->getPositionX() - 1, 300});
                break;
        }
    }
};

TEST_F(FirstGameHintsTest, EachHintComesAtItsMoment) {
    for (Hint hint : com::kolta::deepfin::ALL_HINTS) {
        SCOPED_TRACE(std::string(com::kolta::deepfin::hintName(hint)));
        startGame();
        runner.step(2);
        // Without this, the check for no banner would also pass in a game whose hints were never
        // installed.
        ASSERT_NE(hints(), nullptr);
        EXPECT_FALSE(bannerHint());
        bringMomentOf(hint);
        runner.step(2);
        EXPECT_EQ(bannerHint(), hint);
        EXPECT_TRUE(engine::Settings::instance().getBool(hintSeenKey(hint), false));
        // Ends this game so that the next pass starts a new one. The seen marks stay, so hints
        // from earlier passes do not come up again.
        engine::Director::instance().reset();
    }
}

TEST_F(FirstGameHintsTest, EveryTextFitsTheTutorialPanelInTwoLines) {
    startGame();
    auto line = engine::Label::createWithTTF("Tap", com::kolta::deepfin::DISPLAY_FONT, 26);
    ASSERT_TRUE(line);
    for (Hint hint : com::kolta::deepfin::ALL_HINTS) {
        auto banner = com::kolta::deepfin::HintBanner::create(hint);
        ASSERT_TRUE(banner && banner->textNode());
        const engine::Size text = banner->textNode()->getContentSize();
        EXPECT_LE(text.height, 2 * line->getContentSize().height + 2) << hintName(hint);
        EXPECT_LE(text.width, banner->getContentSize().width) << hintName(hint);
    }
}

TEST_F(FirstGameHintsTest, AHintShownIsRememberedForEveryLaterGame) {
    startGame();
    placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
    runner.step(2);
    ASSERT_EQ(bannerHint(), Hint::CoinShark);
    // The next launch reads it from the file.
    engine::Director::instance().reset();
    reloadStoredData();
    EXPECT_TRUE(engine::Settings::instance().getBool(hintSeenKey(Hint::CoinShark), false));
    startGame();
    placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
    runner.step(2);
    EXPECT_FALSE(bannerHint());
    // Marks are kept for each hint separately, so seeing one leaves the others still to come.
    EXPECT_FALSE(engine::Settings::instance().getBool(hintSeenKey(Hint::BombButton), false));
}

TEST_F(FirstGameHintsTest, NoHintDuringTheTutorialAndItsCountdown) {
    // Passing false keeps the tutorial in, and the three taps below lead through it. The shark
    // placed now would bring up its hint in a normal game.
    startGame(false);
    placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
    for (int step = 0; step < 3; ++step) {
        runner.tap({900, 100});
        runner.step(40);
    }
    ASSERT_TRUE(game->session().isTutorialDone());
    placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
    // The game runs again 3 s after the last step, the countdown ends a second later.
    runner.step(60 * 3 + 30);
    EXPECT_FALSE(bannerHint());
    runner.step(40);
    EXPECT_EQ(bannerHint(), Hint::CoinShark);
}

TEST_F(FirstGameHintsTest, TheBannerTakesNoTouchAndPlayGoesOn) {
    startGame();
    auto* shark = placeShark({"V"}, SharkKind::SmallCoin, {1050, 300});
    runner.step(2);
    ASSERT_EQ(bannerHint(), Hint::CoinShark);
    // A V drawn right across the banner is read by the game.
    const engine::Rect box = hints()->banner()->panelBox();
    DollarRecognizer::Path2D stroke = strokeOf("V");
    for (auto& point : stroke) {
        // Shifts the stroke so that its point (800, 330) lands on the centre of the panel,
        // wherever the banner is placed.
        point.x += box.midX() - 800;
        point.y += box.midY() - 330;
    }
    drawStroke(stroke);
    EXPECT_EQ(game->strokes().lastSymbol(), "V");
    // The shark had V as its only symbol, so an empty one shows that the stroke reached the game
    // and counted.
    EXPECT_EQ(shark->getCurrentSymbol(), "");
    EXPECT_EQ(bannerHint(), Hint::CoinShark);
}

TEST_F(FirstGameHintsTest, ThePausePopupAndTheGameOverTakeTheBannerAway) {
    startGame();
    placeShark({"V"}, SharkKind::SmallCoin, {1000, 300});
    runner.step(2);
    ASSERT_TRUE(bannerHint());
    game->pauseFromOutside();
    runner.step();
    EXPECT_FALSE(bannerHint());
    engine::Director::instance().reset();

    startGame();
    testPlayerValues().totalCoin = 0;
    // The coin shark's hint was used up in the first half, so this half needs another hint to get
    // a banner.
    placeShark({"V"}, SharkKind::Small, {halfWay() - 10, 300});
    runner.step(2);
    ASSERT_EQ(bannerHint(), Hint::BombButton);
    // An empty node will do as the popup, since only the banner's removal is checked.
    game->addGameOverPopup(engine::Node::create());
    runner.step();
    EXPECT_FALSE(bannerHint());
}

}  // namespace
}  // namespace deepfin_test
