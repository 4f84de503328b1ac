/*
 * Builds the root of a scene tree, taking its content size from the visible area at init and again
 * on a resize, before the base call passes the resize on to children that may measure against it.
 */
#include "engine/scene/Scene.h"

#include "engine/base/VisibleArea.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Ref<Scene> Scene::create() {
    return makeInitialized(new Scene);
}

Ref<Scene> Scene::createWithPhysics() {
    Ref<Scene> scene(new Scene);
    return scene->initWithPhysics() ? scene : nullptr;
}

Scene::Scene() = default;
Scene::~Scene() = default;

bool Scene::init() {
    setContentSize(visibleSize());
    return Node::init();
}

void Scene::onResize() {
    setContentSize(visibleSize());
    Node::onResize();
}

bool Scene::initWithPhysics() {
    if (!init())
        return false;
    physicsWorld_ = PhysicsWorld::create();
    return physicsWorld_ != nullptr;
}

}  // namespace engine
