/*
 * Assembles the torpedo in one pass: the picture is made first, because the physics box takes its
 * size from it, and a failed picture ends init before a body exists.
 */
#include "game/objects/Torpedo.h"

#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/objects/Item.h"

namespace com::kolta::deepfin {

engine::Ref<Torpedo> Torpedo::create(BombKind kind) {
    return engine::makeInitialized(new Torpedo(kind));
}

bool Torpedo::init() {
    if (!Node::init())
        return false;
    auto item = Item::create(kind);
    if (!item)
        return false;
    addChild(item);
    // Measured from the picture, since init gives the torpedo node itself no content size.
    auto body =
        engine::PhysicsBody::createBox(item->getContentSize(), engine::PhysicsMaterial{1.0f, 0.0f, 1.0f});
    body->setRotationEnable(false);
    body->setDynamic(true);
    body->setGravityEnable(false);
    body->setTag(BODY_TAG_TORPEDO);
    body->setContactTestBitmask(TORPEDO_CONTACT_TEST_MASK);
    setPhysicsBody(body);
    return true;
}

}  // namespace com::kolta::deepfin
