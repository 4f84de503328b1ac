/*
 * Checks the scenery around the game: background pictures, background sharks, bubbles and
 * seaweeds. Random choices are made repeatable by seeding the context's random source just before
 * the call that draws from it, and the results are then read back from the game's nodes.
 */
#include "GameLayerFixture.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "game/GameConstants.h"

#include <cmath>
#include <filesystem>
#include <set>

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameLayer;

// Gives an empty string for null or for a node that is no sprite. The prefix assertion in the test
// below then stops before substr(8), which would throw on so short a name.
std::string pictureName(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getPictureName() : std::string();
}

TEST_F(GameLayerTest, TheThreeBackgroundPicturesShareOneNumber) {
    std::set<std::string> sets;
    // Twelve seeds are enough draws for all three picture sets to turn up, which the set's final
    // size confirms.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        context().random.seed(seed);
        startGame();
        const std::string far = pictureName(game->farBackground());
        const std::string middle = pictureName(game->middleBackground());
        const std::string front = pictureName(game->frontBackground());
        ASSERT_EQ(far.substr(0, 8), "bg_back_");
        const std::string number = far.substr(8);
        EXPECT_EQ(middle, "bg_" + number);
        EXPECT_EQ(front, "bg_front_" + number);
        sets.insert(number);
    }
    EXPECT_EQ(sets.size(), 3u);
}

TEST_F(GameLayerTest, BackgroundSharksAreClampedInsideTheScreen) {
    startGame();
    const float height = engine::Director::instance().getVisibleSize().height;
    for (long seed = 1; seed <= 300; ++seed) {
        context().random.seed(static_cast<uint32_t>(seed));
        game->seabed().spawnBackgroundShark();
    }
    int sharks = 0;
    for (auto* shark : game->seabed().backgroundSharks()) {
        const float half = shark->getContentSize().height * 0.5f;
        EXPECT_GE(shark->getPositionY(), half);
        EXPECT_LE(shark->getPositionY(), height - half);
        EXPECT_EQ(shark->getLocalZOrder(), 0);
        ++sharks;
    }
    // Guards the loop above against passing on too few sharks, and shows that starting the game
    // added none of its own.
    EXPECT_EQ(sharks, 300);
}

TEST_F(GameLayerTest, ABubbleTakesTheVisibleHeightOverItsSpeed) {
    startGame();
    const float height = engine::Director::instance().getVisibleSize().height;
    const size_t before = game->seabed().bubbles().size();
    // The x, the scale and the speed are the random source's next three draws.
    context().random.seed(99);
    engine::RandomSource copy(99);
    copy.next();
    copy.next();
    const double speed = copy.between(60.0, 70.0);
    game->seabed().spawnBubble();
    const auto bubbles = game->seabed().bubbles();
    ASSERT_EQ(bubbles.size(), before + 1);
    // Holds the bubble alive after it leaves its parent, so that its parent and last position can
    // still be read.
    engine::Ref<engine::Node> bubble(bubbles.back());
    // Seconds of rise times 60 frames: a height of 640 at speed 64 would take 10 s, or 600 frames.
    // Checking one frame before and one after allows for the rounding.
    const int frames = static_cast<int>(std::lround(height / speed * 60));
    runner.step(frames - 1);
    EXPECT_NE(bubble->getParent(), nullptr);
    EXPECT_LT(bubble->getPositionY(), height);
    runner.step(2);
    EXPECT_EQ(bubble->getParent(), nullptr);
    EXPECT_NEAR(bubble->getPositionY(), height, 0.01f);
}

TEST_F(GameLayerTest, FourSeaweedsStandOnTheFrontBackground) {
    startGame();
    const auto& seaweeds = game->getSeaweeds();
    ASSERT_EQ(seaweeds.size(), 4u);
    const engine::Size floor = game->frontBackground()->getContentSize();
    // The first plant depends on its own width, the others on the floor's: a floor 1050 wide puts
    // them at 350, 840 and 1000.
    const float xs[] = {seaweeds[0]->getContentSize().width * 0.5f, floor.width / 3, floor.width / 1.25f,
                        floor.width / 1.05f};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(seaweeds[k]->getPositionX(), xs[k]);
        EXPECT_FLOAT_EQ(seaweeds[k]->getPositionY(), floor.height / 3);
    }
}

}  // namespace
}  // namespace deepfin_test
