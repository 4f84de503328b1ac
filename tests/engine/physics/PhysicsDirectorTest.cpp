#include "PhysicsTestScene.h"
#include "engine/action/IntervalActions.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Size BOX{40, 40};

// The way the game sends a splash torpedo: a dynamic body with no velocity, carried by a move action,
// stepped by the Director; the contact callback removes it from its parent.
TEST(PhysicsDirectorTest, ActionMovedTorpedoHitsAndIsRemovedInsideTheCallback) {
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::createWithPhysics();
    scene->getPhysicsWorld()->setGravity({0, 0});
    Ref<Node> layer = Node::create();
    scene->addChild(layer);
    layer->addChild(boxNode({600, 300}, BOX, false, 0, 4));
    Ref<Node> splash = boxNode({100, 300}, BOX, true, 2, 2);
    Node* splashNode = splash.get();
    layer->addChild(splash);
    splash.reset();

    int hits = 0;
    int hitFrame = -1;
    scene->getPhysicsWorld()->addContactListener(layer.get(), [&](PhysicsContact& contact) {
        ++hits;
        hitFrame = runner.frameCount();
        Node* torpedo =
            contact.getBodyA()->getTag() == 2 ? contact.getBodyA()->getNode() : contact.getBodyB()->getNode();
        torpedo->removeFromParent();
        return true;
    });
    runner.run(scene);
    splashNode->runAction(MoveTo::create(0.5f, {600, 300}));
    runner.step(60);

    EXPECT_EQ(hits, 1);
    // The move covers 500 units in 30 frames; the boxes touch when 460 units apart.
    EXPECT_GE(hitFrame, 25);
    EXPECT_LE(hitFrame, 30);
    EXPECT_EQ(layer->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getPhysicsWorld()->getBodies().size(), 1u);
}

}  // namespace
}  // namespace engine
