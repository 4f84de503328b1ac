/*
 * Checks the size, bobbing and animation of the diver on the cable. Expected sizes are read from
 * the pictures themselves, so replacing a picture by one of another size needs no change here.
 */
#include "ObjectsTest.h"
#include "engine/scene/Sprite.h"
#include "game/objects/Player.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

using deepfin_test::pictureOf;

class PlayerTest : public deepfin_test::ObjectsTest {};

TEST_F(PlayerTest, SizeIsTheCablePicturesWhateverTheBobbingAnchorOrContentSize) {
    const engine::Size cable = engine::Sprite::create("ani_cable_1.png")->getContentSize();
    const engine::Size diver = engine::Sprite::create("ani_diver_1.png")->getContentSize();
    Player* player = add(Player::create());
    ASSERT_NE(player, nullptr);
    player->setPosition(engine::Vec2(200, 300));
    EXPECT_EQ(player->getSize(), cable);
    // The content size mixes the diver's width with the cable's height, so it cannot stand in for
    // getSize(), which is the cable picture's alone.
    EXPECT_EQ(player->getContentSize(), engine::Size(diver.width, cable.height));
    EXPECT_EQ(player->getAnchorPoint(), engine::Vec2(0.5f, 0));

    // Bobbing: up by 0.3 × the diver's width over 4.0 s, then back down over 4.0 s.
    const float rise = diver.width * 0.3f;
    // Frame 120 is 2.0 s, half of the way up. With a diver 100 wide the rise is 30, so the player
    // is 15 higher here, 30 higher at frame 240 and back at 300 by frame 480.
    runner.step(120);
    EXPECT_NEAR(player->getPositionY(), 300 + rise * 0.5f, 1e-3f);
    EXPECT_EQ(player->getSize(), cable);
    runner.step(120);
    EXPECT_NEAR(player->getPositionY(), 300 + rise, 1e-3f);
    runner.step(240);
    EXPECT_NEAR(player->getPositionY(), 300, 1e-3f);

    // Changes the properties a size could be derived from; getSize() must follow none of them.
    player->setContentSize(engine::Size(5, 5));
    player->setAnchorPoint(engine::Vec2(1, 1));
    player->setScale(2);
    EXPECT_EQ(player->getSize(), cable);
}

TEST_F(PlayerTest, DiverHangsOnTheCableAndBothAnimate) {
    Player* player = add(Player::create());
    ASSERT_NE(player, nullptr);
    engine::Sprite* cable = player->cableSprite();
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->getParent(), player);
    EXPECT_EQ(cable->getLocalZOrder(), 0);
    engine::Sprite* diver = player->diverSprite();
    ASSERT_NE(diver, nullptr);
    // The diver is a child of the cable, so its position (0, 0) is relative to the cable and it
    // moves along with it.
    EXPECT_EQ(diver->getParent(), cable);
    EXPECT_EQ(diver->getLocalZOrder(), 1);
    EXPECT_EQ(diver->getPosition(), engine::Vec2(0, 0));

    // Cable: 2 pictures at 0.4 s; diver: 4 pictures at 0.3 s; sampled away from the picture changes.
    const struct {
        // Frame 81 is 1.35 s. The cable has made 3 changes (1.35 / 0.4) and shows picture 2; the
        // diver has made 4 (1.35 / 0.3) and is back at picture 1.
        int frame;
        int cablePicture;
        int diverPicture;
    } samples[] = {{10, 1, 1}, {27, 2, 2}, {45, 2, 3}, {63, 1, 4}, {81, 2, 1}};
    int frame = 0;
    for (const auto& s : samples) {
        // The samples give frames counted from the start, so only the difference is stepped.
        runner.step(s.frame - frame);
        frame = s.frame;
        EXPECT_EQ(pictureOf(*cable), "ani_cable_" + std::to_string(s.cablePicture) + ".png") << frame;
        EXPECT_EQ(pictureOf(*diver), "ani_diver_" + std::to_string(s.diverPicture) + ".png") << frame;
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
