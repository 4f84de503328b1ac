/*
 * Builds a bomb as a physics node and settles what its contact with a shark does. init() joins the
 * picture and a box body of the same size; hitShark() offers the hit to the shark and, for a
 * launched torpedo, sends copies at the others. A copy that hits goes through the same hitShark(),
 * where the primary flag keeps it from splitting again.
 */
#include "game/objects/Torpedo.h"

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/physics/PhysicsBody.h"
#include "game/GameConstants.h"
#include "game/objects/BodyKind.h"
#include "game/objects/Item.h"
#include "game/objects/Shark.h"

#include <utility>

namespace com::kolta::deepfin {

namespace {
constexpr float COPY_SCALE = 0.5f;
constexpr float COPY_FLIGHT = 0.5f;
constexpr float COPY_LINGER = 0.1f;
}  // namespace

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
    auto body =
        engine::PhysicsBody::createBox(item->getContentSize(), engine::PhysicsMaterial{1.0f, 0.0f, 1.0f});
    body->setRotationEnable(false);
    body->setDynamic(true);
    // With gravity on, a dynamic body would sink from the height it was launched at.
    body->setGravityEnable(false);
    setBodyKind(*body, BodyKind::Torpedo);
    body->setContactTestBitmask(TORPEDO_CONTACT_TEST_MASK);
    setPhysicsBody(body);
    return true;
}

bool Torpedo::hitShark(Shark& shark, const std::vector<engine::Ref<Shark>>& school,
                       WatchedNodes<Torpedo>& inFlight) {
    const engine::Vec2 from = getPosition();
    // A refused hit leaves the torpedo on the stage; a copy then still ends through its own
    // actions.
    if (!shark.takeHit(kind))
        return !primary;
    // The parent is null once an earlier hit has removed the torpedo, so a further contact causes
    // no second splash.
    if (primary && getParent()) {
        for (const auto& other : school) {
            if (other.get() == &shark || !other->canBeAffectedByItem())
                continue;
            auto copy = Torpedo::create(kind);
            if (!copy)
                continue;
            copy->setScale(COPY_SCALE);
            copy->setPosition(from);
            copy->setPrimary(false);
            // The target is the shark's position at this moment; the copy does not follow a shark
            // that swims on.
            copy->runAction(engine::Sequence::create({
                engine::MoveTo::create(COPY_FLIGHT, other->getPosition()),
                engine::DelayTime::create(COPY_LINGER),
                engine::RemoveSelf::create(),
            }));
            inFlight.add(std::move(copy));
        }
    }
    // Kept last because the stage may hold the only owning reference, so no member is touched
    // afterwards.
    removeFromParent();
    return true;
}

}  // namespace com::kolta::deepfin
