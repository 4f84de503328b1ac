/*
 * Feeds hand-made pairs of bodies straight into the game's contact handler and checks its answer,
 * the torpedo's fate, the shark's state and the number of explosions. Two tests also step the
 * headless runner, so that torpedoes fly and meet sharks or the far wall by themselves. SetUp
 * starts a game for every test, and the helpers add torpedoes and bare tagged nodes to it, handing
 * back raw pointers. A test that looks at a torpedo after it may have been removed therefore takes
 * a Ref to it first. The last test leaves contacts aside and follows the pause popup.
 */
#include "GameLayerFixture.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/platform/Director.h"
#include "game/GameConstants.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Torpedo.h"

namespace deepfin_test {
namespace {

using namespace com::kolta::deepfin;

class GameContactTest : public GameLayerTest {
protected:
    void SetUp() override {
        GameLayerTest::SetUp();
        startGame();
    }

    // The local Ref ends with this call, so the returned pointer is good only while the game, or a
    // Ref taken by the test, keeps the torpedo alive.
    Torpedo* addTorpedo(BombKind kind, engine::Vec2 at, bool primary = true) {
        auto torpedo = Torpedo::create(kind);
        EXPECT_TRUE(torpedo);
        torpedo->setPosition(at);
        torpedo->setPrimary(primary);
        Torpedo* raw = torpedo.get();
        game->torpedoes().add(torpedo);
        return raw;
    }

    engine::Node* bodyNode(BodyKind kind) { return taggedBodyNode(static_cast<int>(kind)); }

    // The kind is carried by the body's tag, so a plain node with a small box can stand for any
    // side of a pair, or for no game kind when the tag is not one of the BodyKind values.
    engine::Node* taggedBodyNode(int tag) {
        auto node = engine::Node::create();
        auto body = engine::PhysicsBody::createBox({10, 10});
        body->setTag(tag);
        node->setPhysicsBody(body);
        engine::Node* raw = node.get();
        game->addChild(node);
        return raw;
    }

    size_t explosionCount() const { return game->explosions().all().size(); }

    // The handler is called directly: the bodies need not overlap and no frame passes. The order
    // of a and b is the order in the pair, which lets a test try both.
    bool contact(engine::Node* a, engine::Node* b) {
        engine::PhysicsContact pair(a->getPhysicsBody(), b->getPhysicsBody());
        return game->onContactBegin(pair);
    }
};

struct PairCase {
    const char* name;
    BodyKind kindA;
    BodyKind kindB;
    bool result;
};

// The nodes here are plain engine nodes, so these pairs have to be answered without a real Shark
// or Torpedo behind the body. The torpedo and guard pair is listed both ways round because the
// order of a contact is not fixed.
TEST_F(GameContactTest, PairsWithoutAHitAnswerAsTheTableSays) {
    const PairCase cases[] = {
        {"shark-shark", BodyKind::Shark, BodyKind::Shark, false},
        {"torpedo-torpedo", BodyKind::Torpedo, BodyKind::Torpedo, false},
        {"torpedo-guard", BodyKind::Torpedo, BodyKind::DiverGuard, false},
        {"guard-torpedo", BodyKind::DiverGuard, BodyKind::Torpedo, false},
        {"shark-guard", BodyKind::Shark, BodyKind::DiverGuard, true},
        {"shark-wall", BodyKind::Shark, BodyKind::FarWall, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contact(bodyNode(c.kindA), bodyNode(c.kindB)), c.result) << c.name;
}

// A body whose tag names no game kind is left to the physics, whichever side of the pair it is on.
TEST_F(GameContactTest, ABodyOfNoGameKindMeetsATorpedo) {
    auto* torpedo = addTorpedo(BombKind::Slow, {600, 60});
    engine::Ref<engine::Node> keep(torpedo);
    for (const int tag : {-1, 1, 9}) {
        EXPECT_TRUE(contact(taggedBodyNode(tag), torpedo)) << tag;
        EXPECT_TRUE(contact(torpedo, taggedBodyNode(tag))) << tag;
    }
    // After six contacts, three tags on either side, the torpedo must still be in the game and
    // nothing may have exploded.
    EXPECT_EQ(torpedo->getParent(), game);
    EXPECT_EQ(explosionCount(), 0u);
}

TEST_F(GameContactTest, TheFarWallTakesATorpedoAway) {
    auto* torpedo = addTorpedo(BombKind::Slow, {600, 60});
    // Removal may drop the game's last reference; this one keeps the torpedo alive for the parent
    // check.
    engine::Ref<engine::Node> keep(torpedo);
    EXPECT_FALSE(contact(bodyNode(BodyKind::FarWall), torpedo));
    EXPECT_EQ(torpedo->getParent(), nullptr);
}

// A torpedo flies at its target's height, anywhere from the sea floor to half the screen above it.
TEST_F(GameContactTest, AFlyingTorpedoThatMissesIsRemovedAtTheFarWall) {
    const float floor = game->frontBackground()->getContentSize().height;
    // One unit short of the limit, so the three heights take in both ends of the range.
    const float highest = floor + engine::Director::instance().getVisibleSize().height / 2 - 1;
    for (const float y : {floor, floor + 100, highest}) {
        SCOPED_TRACE(y);
        auto* torpedo = addTorpedo(BombKind::Ice, {900, y});
        engine::Ref<engine::Node> keep(torpedo);
        // At 1000 units a second, 30 frames of 1/60 s would carry it 500 units, from x 900 to
        // 1400. That is well beyond the right edge at 1136, so it has to meet the wall on the way.
        torpedo->getPhysicsBody()->setVelocity({1000, 0});
        runner.step(30);
        EXPECT_EQ(torpedo->getParent(), nullptr);
    }
}

struct HitCase {
    const char* name;
    BombKind bomb;
    bool primary;
    SharkState sharkStateBefore;  // reached through the shark's own reaction
    bool result;
    bool torpedoRemoved;
    SharkState sharkStateAfter;
};

// A false result means the torpedo flies on, as when a primary slow bomb meets a shark that is
// already slowed. A copy in the same place answers true and yet is not removed by the handler. Ice
// overrides slowed, but slow does not override frozen: that torpedo is used up and the shark stays
// Frozen. Each case adds exactly one explosion, even when the torpedo flies on.
TEST_F(GameContactTest, ATorpedoHitAnswersAsTheTableSays) {
    const HitCase cases[] = {
        {"slow on normal", BombKind::Slow, true, SharkState::Normal, true, true, SharkState::Slowed},
        {"slow on slowed flies on", BombKind::Slow, true, SharkState::Slowed, false, false,
         SharkState::Slowed},
        {"slow copy on slowed", BombKind::Slow, false, SharkState::Slowed, true, false, SharkState::Slowed},
        {"ice on frozen flies on", BombKind::Ice, true, SharkState::Frozen, false, false, SharkState::Frozen},
        {"ice on slowed", BombKind::Ice, true, SharkState::Slowed, true, true, SharkState::Frozen},
        {"slow on frozen", BombKind::Slow, true, SharkState::Frozen, true, true, SharkState::Frozen},
        {"toxic on normal", BombKind::Toxic, true, SharkState::Normal, true, true, SharkState::Poisoned},
        {"electric on normal", BombKind::Electric, true, SharkState::Normal, true, true, SharkState::Shocked},
    };
    for (const auto& c : cases) {
        auto* shark = placeShark({"V"}, SharkKind::Small, {700, 300});
        if (c.sharkStateBefore == SharkState::Slowed)
            shark->slow();
        if (c.sharkStateBefore == SharkState::Frozen)
            shark->freeze();
        ASSERT_EQ(shark->getState(), c.sharkStateBefore) << c.name;
        auto* torpedo = addTorpedo(c.bomb, {600, 300}, c.primary);
        engine::Ref<engine::Node> keep(torpedo);
        // Explosions from earlier cases may still be there, so only the difference counts.
        const size_t explosions = explosionCount();
        EXPECT_EQ(contact(shark, torpedo), c.result) << c.name;
        EXPECT_EQ(torpedo->getParent() == nullptr, c.torpedoRemoved) << c.name;
        EXPECT_EQ(shark->getState(), c.sharkStateAfter) << c.name;
        EXPECT_EQ(explosionCount(), explosions + 1) << c.name;
        // Clears the case away: a torpedo that flew on is still in the game, and a shark set to
        // Dead leaves in the following frame. Left in place, either could disturb the next case.
        torpedo->removeFromParent();
        shark->setState(SharkState::Dead);
        runner.step();
    }
}

TEST_F(GameContactTest, APrimaryHitSendsHalfSizeCopiesThatReachEveryOtherAffectableShark) {
    auto* hit = placeShark({"V"}, SharkKind::Small, {700, 300});
    auto* second = placeShark({"W"}, SharkKind::Small, {850, 420});
    auto* third = placeShark({"M"}, SharkKind::Small, {950, 180});
    auto* poisoned = placeShark({"M"}, SharkKind::Small, {900, 300});
    poisoned->poison();
    auto* torpedo = addTorpedo(BombKind::Slow, {600, 300});
    engine::Ref<engine::Node> keep(torpedo);
    ASSERT_TRUE(contact(hit, torpedo));
    // Of the four sharks, the one hit needs no copy and the poisoned one cannot be affected, which
    // leaves two. The first torpedo is no longer in the list, or the primary check below would
    // fail.
    const std::vector<Torpedo*> copies = game->torpedoes().all();
    for (const Torpedo* copy : copies) {
        EXPECT_FALSE(copy->isPrimary());
        EXPECT_FLOAT_EQ(copy->getScale(), 0.5f);
    }
    EXPECT_EQ(copies.size(), 2u);
    // The copies get 36 frames, 0.6 s, to fly to their sharks; these contacts come from the
    // physics and not from contact().
    runner.step(36);
    EXPECT_EQ(hit->getState(), SharkState::Slowed);
    EXPECT_EQ(second->getState(), SharkState::Slowed);
    EXPECT_EQ(third->getState(), SharkState::Slowed);
    EXPECT_EQ(poisoned->getState(), SharkState::Poisoned);
}

TEST_F(GameContactTest, PausingTwiceQuicklyAddsAHiddenSecondPopupAndOpensOnce) {
    auto* shark = placeShark({"V"}, SharkKind::Small, {900, 300}, false);
    game->btnPauseCallback();
    runner.step();
    game->btnPauseCallback();
    // A reference, so the size check near the end also sees the popup added later.
    const auto& pausePopups = popups->pausesCreated;
    ASSERT_EQ(pausePopups.size(), 2u);
    for (const auto& popup : pausePopups)
        EXPECT_EQ(popup->getParent(), game);
    EXPECT_TRUE(pausePopups[0]->isVisible());
    EXPECT_FALSE(pausePopups[1]->isVisible());
    EXPECT_EQ(game->pausePopup(), pausePopups[0].get());
    EXPECT_EQ(popups->pausesOpened, 1);
    EXPECT_TRUE(shark->isPaused());
    // With the frame stepped between the two presses this makes 29 since the first one. The
    // director pauses on the 30th, half a second after that press, and the second press does not
    // put it off.
    runner.step(28);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    runner.step(1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    // The shark's own pause is lifted once the director holds everything, and its unchanged x over
    // ten more frames shows that it still stands still.
    EXPECT_FALSE(shark->isPaused());
    const float x = shark->getPositionX();
    runner.step(10);
    EXPECT_FLOAT_EQ(shark->getPositionX(), x);

    // Once the open one has closed, the hidden one is not taken for an open pause popup.
    engine::Director::instance().resume();
    // The recorded popup is a bare node that cannot close itself, so the test resumes the director
    // and removes the node by hand.
    pausePopups[0]->removeFromParent();
    EXPECT_EQ(game->pausePopup(), nullptr);
    game->pauseFromOutside();
    ASSERT_EQ(pausePopups.size(), 3u);
    EXPECT_EQ(game->pausePopup(), pausePopups[2].get());
    // Three popups were created but only the first and third opened; the hidden second one never
    // was.
    EXPECT_EQ(popups->pausesOpened, 2);
}

}  // namespace
}  // namespace deepfin_test
