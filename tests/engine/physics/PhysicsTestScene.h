#pragma once

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine {

inline constexpr float FRAME = 1.0f / 60.0f;

// A node carrying a box body as the game builds them: no gravity, fixed rotation, density 1, no
// restitution, friction 1.
inline Ref<Node> boxNode(Vec2 position, Size size, bool dynamic, int tag, uint32_t contactTestBits) {
    Ref<Node> node = Node::create();
    node->setPosition(position);
    Ref<PhysicsBody> body = PhysicsBody::createBox(size, PhysicsMaterial{1.0f, 0.0f, 1.0f});
    body->setDynamic(dynamic);
    body->setGravityEnable(false);
    body->setRotationEnable(false);
    body->setTag(tag);
    body->setContactTestBitmask(contactTestBits);
    node->setPhysicsBody(body);
    return node;
}

// A running scene with a physics world and no gravity, stepped in exact frames without the
// Director, plus helpers that build the bodies the game uses.
class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::createWithPhysics();
        ASSERT_TRUE(scene_);
        world_ = scene_->getPhysicsWorld();
        ASSERT_NE(world_, nullptr);
        world_->setGravity({0, 0});
        scene_->onEnter();
        scene_->onEnterTransitionDidFinish();
    }
    void TearDown() override {
        if (scene_ && scene_->isRunning())
            scene_->onExit();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world_->step(FRAME);
    }

    // A node carrying a box body, added to the scene. The scene holds the only Ref.
    Node* addBox(Vec2 position, Size size, bool dynamic, int tag, uint32_t contactTestBits) {
        Ref<Node> node = boxNode(position, size, dynamic, tag, contactTestBits);
        scene_->addChild(node);
        return node.get();
    }

    // The game's torpedo: dynamic, no gravity, fixed rotation, tag 2, test bits 2, 1000 units/s right.
    Node* addTorpedo(Vec2 position) {
        Node* torpedo = addBox(position, {60, 20}, true, 2, 2);
        torpedo->getPhysicsBody()->setVelocity({1000, 0});
        return torpedo;
    }
    // The game's shark: a non-dynamic box with tag 0 and test bits 4.
    Node* addShark(Vec2 position) { return addBox(position, {80, 80}, false, 0, 4); }

    bool inWorld(const PhysicsBody* body) const {
        for (const auto& b : world_->getBodies()) {
            if (b.get() == body)
                return true;
        }
        return false;
    }

    Ref<Scene> scene_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
