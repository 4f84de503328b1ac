#include "GameSceneFixture.h"
#include "screens/popups/GameOverLayer.h"
#include "screens/popups/HelpPopupLayer.h"

namespace popups_test {
namespace {

using com::kolta::deepfin::GameState;
using com::kolta::deepfin::HelpPopupLayer;

class HelpPopupTest : public GameSceneFixture {
protected:
    // With `coins` coins, a shark reaches the diver: the game freezes (no shark moves or spawns
    // meanwhile) and opens the continue popup. This steps the frame of the shark's arrival, the first
    // frame of the popup's delays.
    void openWith(int coins) {
        data().totalCoin = coins;
        sharkAtTheDiver();
        ASSERT_NE(help(), nullptr);
        clearSounds();
    }
    HelpPopupLayer* help() const { return static_cast<HelpPopupLayer*>(game_->continuePopup()); }
    bool offerShown() const { return help() && help()->isOfferShown(); }
    bool gameOverShown() const { return game_->gameOverPopup() != nullptr; }
    engine::Node* scubaButton() const { return help()->scubaButton(); }
};

TEST_F(HelpPopupTest, OfferNeedsAHundredCoinsElseGameOverAfterOneAndThreeQuarterSeconds) {
    struct Case {
        int coins;
        int offerFrame;     // 0: never
        int gameOverFrame;  // frames from the shark's arrival, its frame being the first
    };
    const Case cases[] = {{100, 30, 210}, {99, 0, 105}, {250, 30, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        openWith(c.coins);
        EXPECT_TRUE(help()->isTouchEnabled());
        EXPECT_FALSE(offerShown());
        int offerFrame = 0;
        int gameOverFrame = 0;
        for (int frame = 2; frame <= 240 && !gameOverFrame; ++frame) {
            runner_.step();
            if (!offerFrame && offerShown())
                offerFrame = frame;
            if (gameOverShown())
                gameOverFrame = frame;
        }
        EXPECT_EQ(offerFrame, c.offerFrame);
        EXPECT_EQ(gameOverFrame, c.gameOverFrame);
        if (c.offerFrame) {
            EXPECT_EQ(help(), nullptr);  // removed when the offer runs out
        } else {
            ASSERT_NE(help(), nullptr);  // hidden, left in the game layer
            EXPECT_FALSE(help()->isVisible());
            EXPECT_FALSE(help()->isTouchEnabled());
        }
        runner_.run(GameLayer::createScene(context()));
        runner_.step();
        game_ = gameIn(runner_.runningScene());
    }
}

TEST_F(HelpPopupTest, OfferTicksThreeTimesAndEndsInGameOverOnTheThird) {
    openWith(100);
    runner_.step(29);
    engine::ProgressTimer* ring = help()->getRing();
    ASSERT_NE(ring, nullptr);
    const int tickFrames[] = {90, 150, 210};
    int frame = 30;
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        runner_.step(tickFrames[tick] - 1 - frame);
        EXPECT_EQ(effectsPlayed("sounds/slow.wav"), tick);
        EXPECT_FALSE(gameOverShown());
        if (tick == 2) {
            EXPECT_GT(ring->getPercentage(), 95.0f);
        }
        runner_.step(1);
        frame = tickFrames[tick];
        EXPECT_EQ(effectsPlayed("sounds/slow.wav"), tick + 1);
    }
    EXPECT_TRUE(gameOverShown());
    EXPECT_EQ(help(), nullptr);
}

TEST_F(HelpPopupTest, ScubaRescueContinuesTheGameForAHundredCoinsAndRemovesThePopup) {
    openWith(100);
    runner_.step(31);
    ASSERT_TRUE(offerShown());
    runner_.tap(screenCentreOf(*scubaButton()));
    EXPECT_EQ(effectsPlayed("sounds/money.wav"), 1);
    EXPECT_EQ(help(), nullptr);
    EXPECT_EQ(data().totalCoin, 0);  // resumeGame took the price
    EXPECT_EQ(game_->session().state(), GameState::Running);
    runner_.step(240);
    EXPECT_FALSE(gameOverShown());
}

TEST_F(HelpPopupTest, LightOpacityIsTheLowByteOfAHundredLessHundredAndSixTimesTheDraw) {
    struct Case {
        long r;
        int opacity;
    };
    // (100 - 106 r) mod 256 by hand: 100, -6, -112, -1308470 (= -5112 * 256 + 202), and for the largest
    // draw 2^31 - 1: -227633266482 (= -889192448 * 256 + 206).
    const Case cases[] = {{0, 100}, {1, 250}, {2, 144}, {12345, 202}, {2147483647L, 206}};
    // A negative result wraps into 0 to 255: for a draw of 1, 100 - 106 = -6 and -6 + 256 = 250;
    // for 2, -112 + 256 = 144.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(HelpPopupLayer::lightOpacity(c.r), c.opacity);
    }
}

// Alone in a scene, so that nothing else draws from the system generator meanwhile.
TEST_F(PopupFixture, ContinueLightFlickersEveryHalfSecondFromTheSystemGenerator) {
    auto scene = engine::Scene::create();
    auto popup = HelpPopupLayer::create(context());
    engine::Node* light = popup->getLight();
    scene->addChild(popup);
    runner_.run(scene);
    engine::RandomSource& random = context().random;
    random.seed(7);
    const uint32_t draws[] = {random.next(), random.next(), random.next()};
    random.seed(7);
    for (int flicker = 0; flicker < 3; ++flicker) {
        SCOPED_TRACE(flicker);
        runner_.step(flicker == 0 ? 1 : 30);
        EXPECT_EQ(light->getOpacity(), HelpPopupLayer::lightOpacity(draws[flicker]));
        EXPECT_EQ(light->getOpacity() % 2, 0);
    }
}

}  // namespace
}  // namespace popups_test
