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

    // How fast the scene's clock runs: while it is the running scene the Director hands schedules,
    // actions and physics dt times this factor (transitions and input keep real time). 1 by default;
    // values at or below 0 are taken as 1.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 1.0f; }
    float getTimeScale() const { return timeScale_; }

private:
    Ref<PhysicsWorld> physicsWorld_;
    float timeScale_ = 1.0f;
};

}  // namespace engine
