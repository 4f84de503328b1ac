#pragma once

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

// The root of a tree the Director runs. Its content size is the visible size, kept equal to it on every
// resize; its anchor point is the bottom-left corner.
class Scene : public Node {
public:
    static Ref<Scene> create();
    // A scene with a physics world, stepped by the Director after the actions of each frame.
    static Ref<Scene> createWithPhysics();
    Scene();
    ~Scene() override;

    bool init() override;
    bool initWithPhysics();
    void onResize() override;

    // Null for a scene made without physics.
    PhysicsWorld* getPhysicsWorld() const { return physicsWorld_.get(); }

private:
    Ref<PhysicsWorld> physicsWorld_;
};

}  // namespace engine
