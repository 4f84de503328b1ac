#include "ObjectsTest.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/objects/Item.h"
#include "game/objects/Torpedo.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

using deepfin_test::pictureOf;

class ItemTorpedoTest : public deepfin_test::ObjectsTest {};

TEST_F(ItemTorpedoTest, EachItemTypeShowsItsPicture) {
    const char* pictures[] = {"img_slow.png", "img_ice.png", "img_toxic.png", "img_electric.png"};
    for (int type = ITEM_SLOW; type <= ITEM_ELECTRIC; ++type) {
        auto item = Item::create(type);
        ASSERT_TRUE(item) << type;
        EXPECT_EQ(item->getType(), type);
        EXPECT_EQ(ITEM_PICTURES.at(type), pictures[type - 1]);
        EXPECT_EQ(pictureOf(*item), pictures[type - 1]) << type;
    }
}

TEST_F(ItemTorpedoTest, TypesOutsideTheTableGiveNull) {
    for (int type : {0, 5, -1}) {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(Item::create(type)) << type;
        EXPECT_FALSE(Torpedo::create(type)) << type;
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST_F(ItemTorpedoTest, ElectricTorpedoShowsItsBombAndStartsPrimaryWithoutTarget) {
    auto torpedo = Torpedo::create(ITEM_ELECTRIC);
    ASSERT_TRUE(torpedo);
    EXPECT_EQ(torpedo->getType(), ITEM_ELECTRIC);
    EXPECT_TRUE(torpedo->isPrimary());
    EXPECT_EQ(torpedo->getTarget(), nullptr);
    ASSERT_EQ(torpedo->getChildrenCount(), 1u);
    auto* item = dynamic_cast<Item*>(torpedo->getChildren().front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pictureOf(*item), "img_electric.png");
}

TEST_F(ItemTorpedoTest, BodyIsATorpedoBoxWhateverTheType) {
    for (int type = ITEM_SLOW; type <= ITEM_ELECTRIC; ++type) {
        auto torpedo = Torpedo::create(type);
        ASSERT_TRUE(torpedo);
        auto* body = torpedo->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getTag(), BODY_TAG_TORPEDO) << type;
        EXPECT_EQ(body->getContactTestBitmask(), 2u);
        EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_FALSE(body->isGravityEnabled());
        EXPECT_FALSE(body->isRotationEnabled());
        EXPECT_EQ(body->getSize(), torpedo->getChildren().front()->getContentSize());
        EXPECT_EQ(body->getOffset(), engine::Vec2(0, 0));
    }
}

TEST_F(ItemTorpedoTest, NameIsEmptyUntilSetAndIgnoresTheNodeName) {
    auto torpedo = Torpedo::create(ITEM_SLOW);
    ASSERT_TRUE(torpedo);
    EXPECT_EQ(torpedo->getName(), "");
    torpedo->setName("splash");
    EXPECT_EQ(torpedo->getName(), "splash");
    EXPECT_EQ(static_cast<engine::Node&>(*torpedo).getName(), "splash");
}

}  // namespace
}  // namespace com::kolta::deepfin
