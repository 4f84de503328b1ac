/*
 * Checks how node transforms and physics bodies are kept in step with each other, and what happens
 * to a body when its node, scene or world goes away. Non-dynamic bodies take their place from the
 * node before each step is checked, while dynamic ones are moved by the simulation and write the
 * result back to the node in its parent's space. The tests set up nodes, advance by fixed frames
 * and compare both sides. Expected distances rest on 60 frames making one second.
 */
#include "PhysicsTestScene.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine {
namespace {

TEST_F(PhysicsTest, GravityMovesOnlyBodiesWithGravityEnabled) {
    world_->setGravity({0, -320});
    EXPECT_EQ(world_->getGravity(), Vec2(0, -320));
    Node* falling = addBox({100, 500}, {20, 20}, true, 1, 0);
    falling->getPhysicsBody()->setGravityEnable(true);
    // Left as addBox makes it, without switching gravity on, so it serves as the comparison for
    // the falling box.
    Node* floating = addBox({200, 500}, {20, 20}, true, 1, 0);
    step(60);
    // Semi-implicit Euler: after n steps the drop is g * dt^2 * n(n+1)/2.
    EXPECT_NEAR(falling->getPositionY(), 500.0f - 320.0f * FRAME * FRAME * 1830.0f, 0.05f);
    EXPECT_NEAR(falling->getPhysicsBody()->getVelocity().y, -320.0f, 0.01f);
    EXPECT_EQ(falling->getPositionX(), 100.0f);
    EXPECT_NEAR(floating->getPositionY(), 500.0f, 1e-4f);
}

// Moves the node, its rotation and its parent in every frame, so a body that copied the local
// position or missed the parent's motion would drift from the expected world position.
TEST_F(PhysicsTest, NonDynamicBodyFollowsItsNodeInsideMovingParents) {
    Ref<Node> layer = Node::create();
    layer->setPosition({50, 20});
    scene_->addChild(layer);
    Ref<Node> shark = Node::create();
    shark->setPosition({300, 200});
    shark->setPhysicsBody(PhysicsBody::createBox({80, 80}));
    shark->getPhysicsBody()->setDynamic(false);
    layer->addChild(shark);
    for (int frame = 1; frame <= 20; ++frame) {
        shark->setPosition(shark->getPosition() + Vec2(-5, 2));
        shark->setRotation(3.0f * frame);
        layer->setPositionX(50.0f + frame);
        step();
        const Vec2 expected = layer->convertToWorldSpace(shark->getPosition());
        EXPECT_NEAR(shark->getPhysicsBody()->getPosition().x, expected.x, 1e-3f);
        EXPECT_NEAR(shark->getPhysicsBody()->getPosition().y, expected.y, 1e-3f);
        EXPECT_NEAR(shark->getPhysicsBody()->getRotation(), 3.0f * frame, 1e-3f);
    }
    // 300 - 20 * 5 = 200 and 200 + 20 * 2 = 240. The comparison is exact because the simulation
    // must not write anything back to the node of a non-dynamic body.
    EXPECT_EQ(shark->getPosition(), Vec2(200, 240));
}

TEST_F(PhysicsTest, MovingNonDynamicBodyPushesADynamicOne) {
    Node* wall = addBox({100, 300}, {20, 200}, false, 0, 0);
    Node* ball = addBox({200, 300}, {20, 20}, true, 1, 0);
    // The wall travels 30 * 5 = 150 units, taking its right edge from 110 to 260. The ball's left
    // edge starts at 190, so it has to be pushed out of the way.
    for (int i = 0; i < 30; ++i) {
        wall->setPositionX(wall->getPositionX() + 5);
        step();
    }
    EXPECT_GT(ball->getPositionX(), 230.0f);
    EXPECT_NEAR(wall->getPositionX(), 250.0f, 1e-4f);
}

TEST_F(PhysicsTest, DynamicBodyMovesItsNodeAndIsTeleportedWhenCodeMovesTheNode) {
    Ref<Node> layer = Node::create();
    layer->setPosition({100, 0});
    scene_->addChild(layer);
    Ref<Node> torpedo = Node::create();
    torpedo->setPosition({0, 100});
    torpedo->setPhysicsBody(PhysicsBody::createBox({40, 10}));
    PhysicsBody* body = torpedo->getPhysicsBody();
    body->setGravityEnable(false);
    body->setVelocity({120, 60});
    layer->addChild(torpedo);

    // Half a second at (120, 60) adds (60, 30). The result is in the layer's space: the layer's
    // own offset of 100 must not show up in the node's position.
    step(30);
    EXPECT_NEAR(torpedo->getPositionX(), 60.0f, 1e-3f);
    EXPECT_NEAR(torpedo->getPositionY(), 130.0f, 1e-3f);

    // As an action would: the next step starts from the new place, at the same velocity.
    torpedo->setPosition({500, 500});
    // One frame adds 120 / 60 = 2 and 60 / 60 = 1 to the new place, so the jump neither gets
    // undone nor turns into velocity.
    step();
    EXPECT_NEAR(torpedo->getPositionX(), 502.0f, 1e-3f);
    EXPECT_NEAR(torpedo->getPositionY(), 501.0f, 1e-3f);
    EXPECT_NEAR(body->getVelocity().x, 120.0f, 1e-3f);
    EXPECT_NEAR(body->getVelocity().y, 60.0f, 1e-3f);
}

TEST_F(PhysicsTest, RotationFollowsTheSimulationOnlyWhenEnabled) {
    for (bool rotationEnabled : {true, false}) {
        SCOPED_TRACE(rotationEnabled);
        Node* floor = addBox({300, 100}, {400, 20}, false, 0, 0);
        Node* box = addBox({300, 140}, {40, 40}, true, 1, 0);
        // Tilted by 30 degrees, the box reaches about 27.3 units below its centre, to y 112.7,
        // just above the floor's top at 110. It therefore lands on a corner and tips over if it
        // may rotate.
        box->setRotation(30);
        box->getPhysicsBody()->setRotationEnable(rotationEnabled);
        box->getPhysicsBody()->setGravityEnable(true);
        world_->setGravity({0, -320});
        step(90);
        if (rotationEnabled) {
            EXPECT_GT(std::abs(box->getRotation() - 30.0f), 10.0f);
        } else {
            // Exact, since with rotation disabled the landing must leave the node's angle
            // untouched.
            EXPECT_EQ(box->getRotation(), 30.0f);
        }
        // Both rounds share one world, so the boxes and the gravity are put back before the next
        // one.
        floor->removeFromParent();
        box->removeFromParent();
        world_->setGravity({0, 0});
    }
}

TEST_F(PhysicsTest, BodiesLeaveTheWorldWithTheirNodeAndKeepTheirState) {
    Node* node = addBox({100, 100}, {20, 20}, true, 7, 0);
    // Holds the body beyond its node's ownership, so it can still be examined after it has been
    // detached.
    Ref<PhysicsBody> body(node->getPhysicsBody());
    body->setVelocity({60, 0});
    step(10);
    EXPECT_EQ(world_->getBodies().size(), 1u);

    // Taken before the removal, because the raw pointer alone would not keep the node alive once
    // its parent lets go.
    Ref<Node> kept(node);
    node->removeFromParent();
    EXPECT_TRUE(world_->getBodies().empty());
    EXPECT_FALSE(body->isInWorld());
    EXPECT_NEAR(body->getVelocity().x, 60.0f, 1e-3f);
    const float x = kept->getPositionX();
    // The world keeps stepping, but a body outside it must not move its node.
    step(10);
    EXPECT_EQ(kept->getPositionX(), x);

    scene_->addChild(kept);
    EXPECT_TRUE(body->isInWorld());
    step(10);
    // The velocity survived the time outside: 60 units per second for 10 frames is 10 units from
    // where it stopped.
    EXPECT_NEAR(kept->getPositionX(), x + 10.0f, 1e-3f);

    // Detaching the body clears both links, to the world and to the node, while the node itself
    // stays in the scene.
    kept->setPhysicsBody(nullptr);
    EXPECT_TRUE(world_->getBodies().empty());
    EXPECT_EQ(body->getNode(), nullptr);
}

TEST_F(PhysicsTest, BodiesOutliveTheirSceneAndWorldSafely) {
    Ref<Node> node = Node::create();
    node->setPhysicsBody(PhysicsBody::createBox({20, 20}));
    scene_->addChild(node);
    Ref<PhysicsBody> body(node->getPhysicsBody());
    EXPECT_EQ(body->getWorld(), world_);
    // Dropping the scene takes the world with it, as the body's null world shows below; the
    // fixture's raw pointer is cleared so that nothing uses it afterwards.
    scene_.reset();
    world_ = nullptr;
    EXPECT_EQ(body->getWorld(), nullptr);
    // Both setters now run with no world behind the body, and must still work on the bare node and
    // body.
    node->setPosition({5, 5});
    body->setVelocity({1, 1});
    node.reset();
    EXPECT_EQ(body->getNode(), nullptr);
}

TEST(PhysicsBodyTest, DefaultsAndTooSmallBoxes) {
    const Ref<PhysicsBody> body = PhysicsBody::createBox({30, 40}, {2, 0.5f, 0.25f}, {1, 2});
    EXPECT_TRUE(body->isDynamic());
    EXPECT_TRUE(body->isGravityEnabled());
    EXPECT_TRUE(body->isRotationEnabled());
    EXPECT_EQ(body->getCategoryBitmask(), 0xFFFFFFFFu);
    EXPECT_EQ(body->getCollisionBitmask(), 0xFFFFFFFFu);
    // By default a body collides with everything but asks for no contact reports; those need a
    // contact-test bit on one of the two sides.
    EXPECT_EQ(body->getContactTestBitmask(), 0u);
    EXPECT_EQ(body->getSize(), Size(30, 40));
    EXPECT_EQ(body->getOffset(), Vec2(1, 2));
    EXPECT_EQ(body->getMaterial().density, 2.0f);
    EXPECT_EQ(body->getNode(), nullptr);
    EXPECT_FALSE(body->isInWorld());

    ScopedLogCapture capture;
    const Ref<PhysicsBody> empty = PhysicsBody::createBox({0, 10});
    ASSERT_TRUE(empty);
    // The zero width is raised to 1 while the valid height stays 10. The caller still gets a body,
    // and the correction is logged in one line.
    EXPECT_EQ(empty->getSize(), Size(1, 10));
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
}  // namespace engine

namespace engine {

// A body is centred on its node's content box, whatever the anchor, so that a sprite anchored at its
// left edge is covered by its own body; moving the body back keeps the anchor where it belongs.
TEST_F(PhysicsTest, BodyIsCentredOnTheContentBoxWhateverTheAnchor) {
    struct Case {
        Vec2 anchor;
        Vec2 expectedCentre;
    };
    // The box is 80 by 40 and the node sits at (200, 100). Anchored at its lower left, its centre
    // is (200 + 40, 100 + 20) = (240, 120); anchored in the middle, the centre is the position
    // itself.
    const Case cases[] = {
        {{0.0f, 0.0f}, {240, 120}},
        {{0.5f, 0.5f}, {200, 100}},
        {{0.0f, 0.5f}, {240, 100}},
    };
    for (const Case& c : cases) {
        Ref<Node> node = Node::create();
        node->setContentSize({80, 40});
        node->setAnchorPoint(c.anchor);
        node->setPosition({200, 100});
        Ref<PhysicsBody> body = PhysicsBody::createBox({80, 40});
        body->setGravityEnable(false);
        body->setVelocity({60, 0});
        node->setPhysicsBody(body);
        scene_->addChild(node);

        step();
        // One frame at 60 units per second adds 1 to x.
        EXPECT_NEAR(body->getPosition().x, c.expectedCentre.x + 1.0f, 1e-3f);
        EXPECT_NEAR(body->getPosition().y, c.expectedCentre.y, 1e-3f);
        // The node moves by the same 1 unit from its own position, whatever the anchor; writing
        // the body's centre back unchanged would put it at 241 for the left anchors.
        EXPECT_NEAR(node->getPositionX(), 201.0f, 1e-3f) << "anchor " << c.anchor.x << "," << c.anchor.y;
        EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
        node->removeFromParent();
    }
}

}  // namespace engine
