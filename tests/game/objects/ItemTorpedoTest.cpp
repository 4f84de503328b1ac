/*
 * Checks the bomb item and the torpedo that carries it, both built from a bomb kind. The kind
 * leads to a catalogue entry, which names the picture; the torpedo wraps an item of the same kind
 * as its child and takes its physics box from that child's size. Kinds outside the catalogue must
 * give null and a log line, not a half-built object.
 */
#include "ObjectsTest.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/BombCatalogue.h"
#include "game/GameConstants.h"
#include "game/objects/Item.h"
#include "game/objects/Torpedo.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

using deepfin_test::pictureOf;

class ItemTorpedoTest : public deepfin_test::ObjectsTest {};

TEST_F(ItemTorpedoTest, EachBombKindShowsItsPicture) {
    const struct {
        BombKind kind;
        const char* picture;
    } cases[] = {{BombKind::Slow, "img_slow.png"},
                 {BombKind::Ice, "img_ice.png"},
                 {BombKind::Toxic, "img_toxic.png"},
                 {BombKind::Electric, "img_electric.png"}};
    for (const auto& c : cases) {
        auto item = Item::create(c.kind);
        ASSERT_TRUE(item) << c.picture;
        EXPECT_EQ(item->getKind(), c.kind);
        // The catalogue entry and the picture really shown are checked separately, so a wrong
        // entry and an item that ignores its entry can be told apart.
        EXPECT_STREQ(bombSpec(c.kind).picture, c.picture);
        EXPECT_EQ(pictureOf(*item), c.picture);
    }
}

TEST_F(ItemTorpedoTest, ValuesOutsideTheCatalogueGiveNull) {
    for (int value : {0, 5, -1}) {
        // A new capture for each value, so lines logged for an earlier value can't satisfy the
        // check for this one.
        engine::ScopedLogCapture log;
        EXPECT_FALSE(Item::create(static_cast<BombKind>(value))) << value;
        EXPECT_FALSE(Torpedo::create(static_cast<BombKind>(value))) << value;
        EXPECT_FALSE(log.lines().empty());
    }
}

TEST_F(ItemTorpedoTest, ElectricTorpedoShowsItsBombAndStartsPrimary) {
    auto torpedo = Torpedo::create(BombKind::Electric);
    ASSERT_TRUE(torpedo);
    EXPECT_EQ(torpedo->getKind(), BombKind::Electric);
    EXPECT_TRUE(torpedo->isPrimary());
    ASSERT_EQ(torpedo->getChildrenCount(), 1u);
    // The cast gives null if the child is anything but an item, which the next check turns into a
    // clear failure.
    auto* item = dynamic_cast<Item*>(torpedo->getChildren().front().get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pictureOf(*item), "img_electric.png");
}

TEST_F(ItemTorpedoTest, BodyIsATorpedoBoxWhateverTheType) {
    for (const BombSpec& bomb : BOMB_CATALOGUE) {
        auto torpedo = Torpedo::create(bomb.kind);
        ASSERT_TRUE(torpedo);
        auto* body = torpedo->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getTag(), BODY_TAG_TORPEDO) << bomb.name;
        // The torpedo has each category bit set, so a nonzero contact mask on another body
        // overlaps it, such as the 4 that sharks carry.
        EXPECT_EQ(body->getContactTestBitmask(), 2u);
        EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu);
        // Dynamic but without gravity or rotation, so the world neither pulls the torpedo down nor
        // turns it.
        EXPECT_TRUE(body->isDynamic());
        EXPECT_FALSE(body->isGravityEnabled());
        EXPECT_FALSE(body->isRotationEnabled());
        // The box matches the item's picture and has no offset, because the item sits at the
        // torpedo's origin.
        EXPECT_EQ(body->getSize(), torpedo->getChildren().front()->getContentSize());
        EXPECT_EQ(body->getOffset(), engine::Vec2(0, 0));
    }
}

}  // namespace
}  // namespace com::kolta::deepfin
