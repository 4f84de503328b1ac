/*
 * Exercises the coin picture on a running scene: its spin, its flight with the arrival callback,
 * and its independence from the player's balance. The fixture loads the sprite sheet into the
 * shared frame cache on top of the base set-up, and skips the tests when the sheet is absent.
 * Times are checked by counting frames of 1/60 s.
 */
#include "ObjectsTest.h"
#include "context/TestContext.h"
#include "data/GameData.h"
#include "engine/base/FileLookup.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/objects/Coin.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

class CoinTest : public deepfin_test::ObjectsTest {
protected:
    void SetUp() override {
        // The base comes first because it sets the search path through which the sheet is looked
        // up.
        ObjectsTest::SetUp();
        if (!engine::FileLookup::instance().exists("animation.plist")) {
            GTEST_SKIP() << "the sprite sheet animation.plist is not in the resources yet";
        }
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
    }

    static engine::SpriteFrame* sheetFrame(int n) {
        return engine::SpriteFrameCache::instance()
            .getSpriteFrameByName("coin_animation_" + std::to_string(n) + ".png")
            .get();
    }
};

TEST_F(CoinTest, SpinsThroughTheSixSheetFramesAtHalfScale) {
    Coin* coin = add(Coin::create());
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->getScale(), 0.55f);
    EXPECT_EQ(coin->getSpriteFrame(), sheetFrame(1));
    // 0.05 s (3 frames) per picture, sampled in the middle of each, then around again.
    runner.step(1);
    for (int n : {1, 2, 3, 4, 5, 6, 1, 2}) {
        ASSERT_NE(sheetFrame(n), nullptr);
        EXPECT_EQ(coin->getSpriteFrame(), sheetFrame(n)) << n;
        runner.step(3);
    }
}

TEST_F(CoinTest, FliesToItsDestinationInOnePointFiveSecondsThenReportsAndLeaves) {
    // This reference keeps the coin alive after it leaves the scene, so its parent and position
    // can still be read at the end.
    auto coin = Coin::create();
    ASSERT_TRUE(coin);
    coin->setPosition(engine::Vec2(900, 300));
    scene->addChild(coin, 17);
    int arrivals = 0;
    coin->flyTo(engine::Vec2(100, 600), [&] { ++arrivals; });
    // The coin rests for 0.5 s and then flies for 1.0 s. At frame 60 it is half way: x = 900 - 800
    // / 2 = 500 and y = 300 + 300 / 2 = 450. It arrives on frame 90.
    runner.step(29);
    EXPECT_EQ(coin->getPosition(), engine::Vec2(900, 300));
    runner.step(31);
    EXPECT_NEAR(coin->getPositionX(), 500, 1e-2f);
    EXPECT_NEAR(coin->getPositionY(), 450, 1e-2f);
    runner.step(29);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(coin->getParent(), scene.get());
    runner.step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(coin->getParent(), nullptr);
    EXPECT_EQ(coin->getPosition(), engine::Vec2(100, 600));
    // Another second shows that the arrival is reported once only.
    runner.step(60);
    EXPECT_EQ(arrivals, 1);
}

// The coin is only a picture: making and flying it leaves the balance alone, and a coin removed in
// flight (its scene replaced) never reports, so the balance must be credited when the coin is granted.
TEST_F(CoinTest, CoinNeverTouchesTheBalanceAndARemovedCoinNeverArrives) {
    auto* data = &testPlayerValues();
    data->totalCoin = 41;
    auto coin = Coin::create();
    ASSERT_TRUE(coin);
    scene->addChild(coin);
    bool arrived = false;
    coin->flyTo(engine::Vec2(0, 0), [&] { arrived = true; });
    // Frame 45 is 0.75 s, in mid-flight; the 120 frames after the removal run well past the moment
    // of arrival.
    runner.step(45);
    coin->removeFromParent();
    runner.step(120);
    EXPECT_FALSE(arrived);
    EXPECT_EQ(data->totalCoin, 41);
    EXPECT_EQ(data->coinsCollected, 0);
}

// Needs no scene, so it uses no fixture. It empties the shared cache, which does not disturb the
// other tests because their fixture loads the sheet again each time.
TEST(CoinWithoutSheet, UnknownFrameGivesNull) {
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    EXPECT_FALSE(Coin::create());
}

}  // namespace
}  // namespace com::kolta::deepfin
