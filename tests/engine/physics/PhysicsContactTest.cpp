/*
 * Checks when contacts are reported, how a listener's answer changes the collision, and which
 * changes may be made from inside a contact callback. Most tests fly a torpedo into a shark,
 * record the reports with their frame and tags, and then use the torpedo's final x to tell a stop
 * from a free pass. Returning true lets the contact be resolved, while false from a listener makes
 * the pair ignore each other. Bodies removed or added in a callback, and listeners changed there,
 * are checked against the rest of the same step and the steps after it.
 */
#include "PhysicsTestScene.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// One contact as the listener saw it, with the tags in the order the contact delivered its bodies.
struct Report {
    int frame;
    int tagA;
    int tagB;
};

// A torpedo flying right at 1000 units/s towards a shark standing in its way.
class TorpedoTest : public PhysicsTest {
protected:
    // Also called by tests in the middle of their loops, after TearDown, so the log and the frame
    // counter are reset here and not just by their initialisers.
    void SetUp() override {
        PhysicsTest::SetUp();
        reports_.clear();
        frame_ = 0;
        torpedo_ = addTorpedo({100, 320});
        shark_ = addShark({400, 320});
        torpedoBody_ = torpedo_->getPhysicsBody();
        sharkBody_ = shark_->getPhysicsBody();
    }

    // Registers a listener that records each report and then runs `react`.
    void listen(std::function<bool(PhysicsContact&)> react) {
        // Owned by the scene, so it hears for as long as the scene runs. The report is stored
        // before `react` is called, because `react` may remove the bodies.
        world_->addContactListener(scene_.get(), [this, react](PhysicsContact& contact) {
            reports_.push_back({frame_, contact.getBodyA()->getTag(), contact.getBodyB()->getTag()});
            return react(contact);
        });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a callback during the very first step records frame 1.
            ++frame_;
            step();
        }
    }

    Node* torpedo_ = nullptr;
    Node* shark_ = nullptr;
    PhysicsBody* torpedoBody_ = nullptr;
    PhysicsBody* sharkBody_ = nullptr;
    std::vector<Report> reports_;
    int frame_ = 0;
};

TEST_F(TorpedoTest, ContactIsReportedOnceWithBothTagsWhenTheTorpedoReachesTheShark) {
    listen([](PhysicsContact&) { return true; });
    run(30);
    ASSERT_EQ(reports_.size(), 1u);
    // Which of the two is body A is left open, so the tags are compared as a sorted pair.
    EXPECT_EQ(std::minmax(reports_[0].tagA, reports_[0].tagB), std::minmax(0, 2));
    // The front (x + 30) meets the shark's back (360) after 0.23 s, in frame 14.
    EXPECT_EQ(reports_[0].frame, 14);
    // An accepted contact is resolved: the kinematic shark stops the torpedo at its edge.
    EXPECT_LT(torpedo_->getPositionX(), 331.0f);
    // The torpedo takes the whole effect of the collision; the shark must not be pushed.
    EXPECT_NEAR(shark_->getPositionX(), 400.0f, 1e-4f);
}

TEST_F(TorpedoTest, DecliningTheContactLetsTheTorpedoPassThroughAtFullSpeed) {
    listen([](PhysicsContact&) { return false; });
    float previousX = torpedo_->getPositionX();
    for (int i = 0; i < 60; ++i) {
        run(1);
        // Compared frame by frame at about 16.67 units each, so that even a brief slowdown at the
        // shark's edge is caught, not just a wrong final place.
        EXPECT_NEAR(torpedo_->getPositionX() - previousX, 1000.0f * FRAME, 1e-2f) << "frame " << frame_;
        previousX = torpedo_->getPositionX();
    }
    // 60 frames are one second at 1000 units per second, starting from 100.
    EXPECT_NEAR(torpedo_->getPositionX(), 1100.0f, 0.1f);
    EXPECT_NEAR(torpedoBody_->getVelocity().x, 1000.0f, 1e-2f);
    EXPECT_EQ(torpedoBody_->getVelocity().y, 0.0f);
    // The pair touched for many frames but began touching only once.
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(TorpedoTest, RemovingNodesInsideTheCallbackIsSafe) {
    enum Removed { TORPEDO, SHARK, BOTH };
    for (Removed removed : {TORPEDO, SHARK, BOTH}) {
        SCOPED_TRACE(removed);
        // Each round needs a fresh scene, torpedo and shark, since the previous one removed some
        // of them. The framework's own SetUp and TearDown still surround the whole loop.
        TearDown();
        SetUp();
        listen([&](PhysicsContact& contact) {
            for (PhysicsBody* body : {contact.getBodyA(), contact.getBodyB()}) {
                const bool isTorpedo = body->getTag() == 2;
                // For TORPEDO the comparison is true == true on the torpedo and false == true on
                // the shark, so just the torpedo goes. For SHARK the right side is false, which
                // picks the shark instead.
                if (removed == BOTH || isTorpedo == (removed == TORPEDO))
                    body->getNode()->removeFromParent();
                // The other body and both nodes are still usable after a removal.
                EXPECT_NE(body->getNode(), nullptr);
            }
            // Accepts the contact although one or both of its bodies have just left, so the world
            // must not try to resolve it with them.
            return true;
        });
        run(60);
        EXPECT_EQ(reports_.size(), 1u);
        // The scene holds nothing but the torpedo and the shark, so nodes and bodies both count
        // down from two.
        const size_t expectedChildren = removed == BOTH ? 0u : 1u;
        EXPECT_EQ(scene_->getChildrenCount(), expectedChildren);
        EXPECT_EQ(world_->getBodies().size(), expectedChildren);
    }
}

TEST_F(TorpedoTest, BodiesAddedInsideTheCallbackJoinAfterTheStep) {
    // Also the marker for the first contact: later calls find it set and decline, so a single
    // splash is created.
    Node* splash = nullptr;
    listen([&](PhysicsContact&) {
        if (splash)
            return false;
        splash = addBox({400, 100}, {20, 20}, true, 2, 2);
        splash->getPhysicsBody()->setVelocity({0, 600});
        // The node is in the scene already, but its body has to wait, because the world is in the
        // middle of a step.
        EXPECT_FALSE(inWorld(splash->getPhysicsBody()));
        torpedo_->removeFromParent();
        return true;
    });
    // Ends with the step that reports the contact (frame 14), so the checks below see the state
    // right after the delayed join.
    run(14);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(inWorld(splash->getPhysicsBody()));
    // The shark and the splash; the torpedo left in the callback.
    EXPECT_EQ(world_->getBodies().size(), 2u);
    run(30);
    // The splash flies up through the shark: one more report (declined), and on it goes.
    EXPECT_EQ(reports_.size(), 2u);
    // The splash joined after step 14, so it has all 30 further frames to move: 10 units each,
    // from 100 to 400.
    EXPECT_NEAR(splash->getPositionY(), 100.0f + 600.0f * 30 * FRAME, 0.5f);
}

TEST_F(PhysicsTest, TheBoxTakesTheNodeScaleWhenItJoins) {
    // A torpedo flying 35 units above the centre of an 80-unit shark hits it at full scale only.
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        TearDown();
        SetUp();
        Ref<Node> shark = Node::create();
        shark->setPosition({400, 320});
        // Set before the node is added to the scene, since the box takes its scale on joining the
        // world.
        shark->setScale(scale);
        Ref<PhysicsBody> body = PhysicsBody::createBox({80, 80});
        body->setDynamic(false);
        body->setContactTestBitmask(4);
        shark->setPhysicsBody(body);
        scene_->addChild(shark);
        addTorpedo({100, 355});
        int reports = 0;
        // No owner node: the listener is called without depending on any node being in the running
        // scene.
        world_->addContactListener(nullptr, [&](PhysicsContact&) {
            ++reports;
            return false;
        });
        step(30);
        EXPECT_EQ(reports, scale == 1.0f ? 1 : 0);
    }
}

TEST_F(TorpedoTest, ABodyRemovedFromTheWorldReportsNothingMore) {
    listen([](PhysicsContact&) { return true; });
    // Takes out just the body; the shark's node stays in the scene.
    sharkBody_->removeFromWorld();
    EXPECT_FALSE(sharkBody_->isInWorld());
    run(60);
    EXPECT_TRUE(reports_.empty());
    // Out of the world, the shark no longer blocks the torpedo either.
    EXPECT_NEAR(torpedo_->getPositionX(), 1100.0f, 0.1f);
}

TEST_F(TorpedoTest, AfterARemovalInsideACallbackLaterContactsOfTheSameStepAreNotReported) {
    // The round without removal is the control: it proves that the torpedo does meet both sharks,
    // so the single report of the other round comes from the removal.
    for (bool removeInCallback : {false, true}) {
        SCOPED_TRACE(removeInCallback);
        TearDown();
        SetUp();
        // A second shark overlapping the first, so the torpedo reaches both in the same step.
        addShark({400, 330});
        listen([&](PhysicsContact&) {
            // The removed torpedo belongs to both contacts, so the second one no longer has a
            // partner in the world and must be dropped.
            if (removeInCallback)
                torpedoBody_->removeFromWorld();
            return false;
        });
        run(30);
        EXPECT_EQ(reports_.size(), removeInCallback ? 1u : 2u);
        EXPECT_EQ(inWorld(torpedoBody_), !removeInCallback);
        EXPECT_EQ(reports_[0].frame, 14);
    }
}

TEST_F(TorpedoTest, ListenersOfRemovedOrNonRunningOwnersAreNotCalled) {
    // Never added to the scene, so it is not running and its listener must stay quiet.
    Ref<Node> detached = Node::create();
    int detachedCalls = 0;
    world_->addContactListener(detached.get(), [&](PhysicsContact&) {
        ++detachedCalls;
        return true;
    });
    int removedCalls = 0;
    world_->addContactListener(shark_, [&](PhysicsContact&) {
        ++removedCalls;
        return true;
    });
    // The shark itself stays and is still hit; it is the explicit unregistering that silences this
    // listener.
    world_->removeContactListenersFor(shark_);
    listen([](PhysicsContact&) { return false; });
    run(30);
    // Shows that the contact really took place, without which the two zero counts below would
    // prove nothing.
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(detachedCalls, 0);
    EXPECT_EQ(removedCalls, 0);
}

TEST_F(TorpedoTest, CleanupForgetsTheContactListenersOfAnOwnerThatDidNot) {
    int calls = 0;
    {
        Ref<Node> owner = Node::create();
        scene_->addChild(owner);
        world_->addContactListener(owner.get(), [&](PhysicsContact&) {
            ++calls;
            return true;
        });
        // Removal with the default cleanup drops the listener although nobody called
        // removeContactListenersFor. The owner's last local reference ends with this block, well
        // before the contact occurs.
        owner->removeFromParent();
    }
    listen([](PhysicsContact&) { return true; });
    run(30);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST_F(TorpedoTest, RemovalWithoutCleanupKeepsTheContactListener) {
    int calls = 0;
    Ref<Node> owner = Node::create();
    scene_->addChild(owner);
    world_->addContactListener(owner.get(), [&](PhysicsContact&) {
        ++calls;
        return true;
    });
    // Without cleanup the registration is kept, and adding the owner back makes it active again in
    // time for the contact.
    owner->removeFromParentAndCleanup(false);
    scene_->addChild(owner);
    run(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TorpedoTest, ListenersChangedInsideACallbackTakeEffectAtOnce) {
    int laterCalls = 0;
    int addedCalls = 0;
    listen([&](PhysicsContact&) {
        // The shark's listener was registered after this one and has not had its turn for the
        // current contact, so it must be skipped.
        world_->removeContactListenersFor(shark_);
        // The new listener is not called for the contact in progress, and the declined pair begins
        // touching just once, so its count stays 0.
        world_->addContactListener(nullptr, [&](PhysicsContact&) {
            ++addedCalls;
            return false;
        });
        return false;
    });
    world_->addContactListener(shark_, [&](PhysicsContact&) {
        ++laterCalls;
        return false;
    });
    run(30);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(addedCalls, 0);
}

TEST_F(TorpedoTest, AnyListenerDecliningIgnoresTheContact) {
    listen([](PhysicsContact&) { return true; });
    // One refusal outweighs the acceptance above, and the accepting listener still gets its
    // report.
    world_->addContactListener(nullptr, [](PhysicsContact&) { return false; });
    run(60);
    EXPECT_EQ(reports_.size(), 1u);
    // A free flight of 60 frames ends at 1100, while a blocked torpedo stays near 330.
    EXPECT_GT(torpedo_->getPositionX(), 1000.0f);
}

TEST_F(PhysicsTest, TwoNonDynamicBodiesNeverMeet) {
    Node* still = addShark({400, 320});
    Node* moving = addShark({300, 320});
    // Both test masks match everything, so a missing report can come from the bodies being
    // non-dynamic and not from their bits.
    still->getPhysicsBody()->setContactTestBitmask(0xFFFFFFFFu);
    moving->getPhysicsBody()->setContactTestBitmask(0xFFFFFFFFu);
    int reports = 0;
    world_->addContactListener(scene_.get(), [&](PhysicsContact&) {
        ++reports;
        return true;
    });
    // Slides one shark from 300 to 600, straight through the other at 400.
    for (int i = 0; i < 30; ++i) {
        moving->setPositionX(moving->getPositionX() + 10);
        step();
    }
    EXPECT_EQ(reports, 0);
    EXPECT_NEAR(still->getPositionX(), 400.0f, 1e-4f);
    EXPECT_NEAR(moving->getPositionX(), 600.0f, 1e-3f);
}

// Category, contact-test and collision bits of a dynamic body A flying into a non-dynamic body B.
TEST_F(PhysicsTest, BitmasksDecideWhatIsReportedAndWhatCollides) {
    struct Case {
        uint32_t categoryA, testA, collisionA, categoryB, testB, collisionB;
        // Reported when testA & categoryB or testB & categoryA has a bit; one side is enough. They
        // collide when categoryA & collisionB and categoryB & collisionA both have a bit. In the
        // last row 2 & 2 matches but 1 & 4 does not, so the torpedo passes.
        bool reported, passes;
    };
    const uint32_t ALL = 0xFFFFFFFFu;
    const Case cases[] = {
        {ALL, 2, ALL, ALL, 4, ALL, true, false},  // the game: default categories meet every test
        {1, 0, ALL, 1, 2, ALL, false, false},     // B tests bit 2, A is only 1: collides unreported
        {2, 0, ALL, 1, 2, ALL, true, false},      // B's test meets A's category
        {1, 4, ALL, 4, 0, ALL, true, false},      // A's test meets B's category
        {ALL, 0, ALL, ALL, 0, ALL, false, false},
        {1, 0, 0, 1, 0, ALL, false, true},  // neither collides nor reports: passes silently
        {1, 1, 0, 1, 0, ALL, true, true},   // reported, yet no collision
        {1, 0, 2, 2, 0, 1, false, false},   // collision bits meet both ways
        {1, 0, 2, 2, 0, 4, false, true},    // only one way: no collision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "categories " << c.categoryA << "/" << c.categoryB << " tests " << c.testA << "/"
                     << c.testB << " collisions " << c.collisionA << "/" << c.collisionB);
        TearDown();
        SetUp();
        Node* a = addTorpedo({100, 320});
        Node* b = addShark({400, 320});
        PhysicsBody* bodyA = a->getPhysicsBody();
        PhysicsBody* bodyB = b->getPhysicsBody();
        // The masks are replaced before the first step, so no contact is judged with the values
        // the helpers set.
        bodyA->setCategoryBitmask(c.categoryA);
        bodyA->setContactTestBitmask(c.testA);
        bodyA->setCollisionBitmask(c.collisionA);
        bodyB->setCategoryBitmask(c.categoryB);
        bodyB->setContactTestBitmask(c.testB);
        bodyB->setCollisionBitmask(c.collisionB);
        int reports = 0;
        world_->addContactListener(scene_.get(), [&](PhysicsContact&) {
            ++reports;
            // Accepts every contact, so when the torpedo passes it is the collision bits that let
            // it through and not a listener declining.
            return true;
        });
        step(60);
        EXPECT_EQ(reports, c.reported ? 1 : 0);
        // After one second a free torpedo is at 1100 and a stopped one is still near 330, so 1000
        // separates the two outcomes.
        EXPECT_EQ(a->getPositionX() > 1000.0f, c.passes) << "x = " << a->getPositionX();
    }
}

}  // namespace
}  // namespace engine
