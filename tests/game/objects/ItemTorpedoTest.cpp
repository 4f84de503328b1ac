/*
 * Checks bomb items, the torpedoes that carry them, and what a torpedo does on contact with a
 * shark or the far wall. The first fixture looks at freshly created objects. The second builds a
 * small scene by hand and calls the contact methods directly, passing the school and the torpedoes
 * in flight. A launched torpedo is primary and may send copies to other sharks; the copies are not
 * primary.
 */
#include "ObjectsTest.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "game/BombCatalogue.h"
#include "game/GameConstants.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Item.h"
#include "game/objects/Shark.h"
#include "game/objects/Torpedo.h"
#include "game/objects/WatchedNodes.h"

#include <gtest/gtest.h>
#include <memory>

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
        // The catalogue entry and the sprite are checked separately, so neither can change its
        // picture without the other.
        EXPECT_STREQ(bombSpec(c.kind).picture, c.picture);
        EXPECT_EQ(pictureOf(*item), c.picture);
    }
}

TEST_F(ItemTorpedoTest, ValuesOutsideTheCatalogueGiveNull) {
    for (int value : {0, 5, -1}) {
        // A new capture for each value, so a message logged for one cannot satisfy the check for
        // the next.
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
    // The cast gives null when the child is not an Item, and the assertion then stops the test
    // before it is used.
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
        EXPECT_EQ(bodyKindOf(body), BodyKind::Torpedo) << bomb.name;
        EXPECT_EQ(body->getContactTestBitmask(), 2u);
        EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu);
        EXPECT_TRUE(body->isDynamic());
        EXPECT_FALSE(body->isGravityEnabled());
        EXPECT_FALSE(body->isRotationEnabled());
        // The box takes its size from the bomb picture, which is the torpedo's child.
        EXPECT_EQ(body->getSize(), torpedo->getChildren().front()->getContentSize());
        EXPECT_EQ(body->getOffset(), engine::Vec2(0, 0));
    }
}

// A torpedo on its own stage with a small school of sharks and the list of torpedoes in flight, as the
// game's contact hands them over.
class TorpedoContactTest : public deepfin_test::ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The list is tied to the scene, so it can be built only after the base has made one.
        // Being a member of the derived class, it is also destroyed before the scene reference.
        inFlight = std::make_unique<WatchedNodes<Torpedo>>(*scene, Torpedo::Z);
    }

    // The school holds its own reference, so a shark stays valid for the contact code even after
    // it has left the scene.
    Shark* addShark(engine::Vec2 at) {
        auto shark = Shark::create({"V"}, SharkKind::Small, player, sound);
        EXPECT_TRUE(shark);
        shark->setPosition(at);
        school.push_back(shark);
        return add(shark);
    }

    // The fixed start at (600, 300) is also where the copies of a launched torpedo are expected to
    // appear.
    Torpedo* addTorpedo(BombKind kind, bool primary) {
        auto torpedo = Torpedo::create(kind);
        EXPECT_TRUE(torpedo);
        torpedo->setPosition(600, 300);
        torpedo->setPrimary(primary);
        return add(torpedo);
    }

    // Finds every torpedo in the scene that is not primary, including one a test has added itself
    // as a copy.
    std::vector<Torpedo*> copies() const {
        std::vector<Torpedo*> found;
        for (const auto& child : scene->getChildren())
            if (auto* torpedo = dynamic_cast<Torpedo*>(child.get()); torpedo && !torpedo->isPrimary())
                found.push_back(torpedo);
        return found;
    }

    std::vector<engine::Ref<Shark>> school;
    std::unique_ptr<WatchedNodes<Torpedo>> inFlight;
};

TEST_F(TorpedoContactTest, ALaunchedHitSendsCopiesToTheOtherAffectableSharksAndLeaves) {
    // Three sharks cover the three roles: the one hit, one that should get a copy, and a poisoned
    // one that must be passed over.
    Shark* hit = addShark({700, 300});
    Shark* other = addShark({900, 400});
    addShark({950, 200})->poison();
    Torpedo* torpedo = addTorpedo(BombKind::Slow, true);
    // The hit takes the torpedo out of the scene, so without this reference the check of its
    // parent would read a destroyed object.
    engine::Ref<Torpedo> keep(torpedo);
    EXPECT_TRUE(torpedo->hitShark(*hit, school, *inFlight));
    EXPECT_EQ(torpedo->getParent(), nullptr);
    EXPECT_EQ(hit->getState(), SharkState::Slowed);
    const auto sent = copies();
    ASSERT_EQ(sent.size(), 1u) << "one copy, for the one other shark a bomb can still act on";
    EXPECT_EQ(sent[0]->getKind(), BombKind::Slow);
    EXPECT_FLOAT_EQ(sent[0]->getScale(), 0.5f);
    EXPECT_EQ(sent[0]->getPosition(), engine::Vec2(600, 300));
    EXPECT_EQ(sent[0]->getLocalZOrder(), Torpedo::Z);
    EXPECT_EQ(inFlight->all(), sent);
    runner.step(30);
    // Without the game's contact rules the bodies collide on the way, which bends the height only.
    EXPECT_FLOAT_EQ(sent[0]->getPositionX(), other->getPositionX());
    // The copy arrived by frame 30 and stays 0.1 s, which is 6 frames; the seventh is a spare.
    runner.step(7);
    EXPECT_TRUE(copies().empty()) << "a copy leaves 0.1 s after it arrives";
}

TEST_F(TorpedoContactTest, ABombThatCannotActLetsALaunchedTorpedoFlyOnAndStopsACopy) {
    const struct {
        BombKind bomb;
        bool primary;
        bool collides;
    } cases[] = {{BombKind::Slow, true, false}, {BombKind::Slow, false, true}, {BombKind::Ice, true, false}};
    for (const auto& c : cases) {
        Shark* shark = addShark({700, 300});
        // The shark gets the same effect as the coming bomb beforehand, which is what makes that
        // bomb unable to act.
        if (c.bomb == BombKind::Slow)
            shark->slow();
        else
            shark->freeze();
        const SharkState before = shark->getState();
        Torpedo* torpedo = addTorpedo(c.bomb, c.primary);
        // The result says whether the two bodies collide: false lets a launched torpedo pass
        // through, true stops a copy at the shark.
        EXPECT_EQ(torpedo->hitShark(*shark, school, *inFlight), c.collides);
        EXPECT_EQ(torpedo->getParent(), scene.get()) << "the torpedo stays";
        EXPECT_EQ(shark->getState(), before);
        // No new copies are sent. The single one found in the second case is the torpedo under
        // test.
        EXPECT_TRUE(copies().size() == (c.primary ? 0u : 1u));
        torpedo->removeFromParent();
        shark->removeFromParent();
        // Clearing the school drops the last reference to the shark, so the next case meets only
        // its own.
        school.clear();
    }
}

TEST_F(TorpedoContactTest, TheFarWallTakesATorpedoAway) {
    Torpedo* torpedo = addTorpedo(BombKind::Ice, true);
    engine::Ref<Torpedo> keep(torpedo);
    torpedo->reachFarWall();
    EXPECT_EQ(torpedo->getParent(), nullptr);
}

}  // namespace
}  // namespace com::kolta::deepfin
