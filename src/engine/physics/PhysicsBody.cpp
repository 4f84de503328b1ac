/*
 * Keeps a box's settings in its own fields and passes them on to the Box2D body while there is
 * one, so they can be set before the body joins a world. Gravity, filter bits and velocity reach
 * Box2D at once; a change of type or of the rotation lock goes through the world's deferChange.
 * Getters read the live body if it exists, else the stored values.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/base/Log.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>

namespace engine {

using namespace physics_units;

Ref<PhysicsBody> PhysicsBody::createBox(Size size, PhysicsMaterial material, Vec2 offset) {
    return makeInitialized(new PhysicsBody, size, material, offset);
}

bool PhysicsBody::init(Size size, PhysicsMaterial material, Vec2 offset) {
    // Negating the whole test makes a NaN side fail it as well, since comparisons with NaN are
    // false.
    if (!(size.width >= MIN_BOX_SIDE && size.height >= MIN_BOX_SIDE)) {
        logf(LogLevel::Warning, "physics: box of %gx%g units is too small, using at least %gx%g", size.width,
             size.height, MIN_BOX_SIDE, MIN_BOX_SIDE);
        // max() also turns NaN into the minimum.
        size = {std::max(MIN_BOX_SIDE, size.width), std::max(MIN_BOX_SIDE, size.height)};
    }
    size_ = size;
    material_ = material;
    offset_ = offset;
    return true;
}

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic_ == dynamic)
        return;
    dynamic_ = dynamic;
    if (world_)
        world_->deferChange(*this);
}

void PhysicsBody::setGravityEnable(bool enabled) {
    gravityEnabled_ = enabled;
    if (b2Body_)
        b2Body_->SetGravityScale(enabled ? 1.0f : 0.0f);
}

void PhysicsBody::setRotationEnable(bool enabled) {
    rotationEnabled_ = enabled;
    if (b2Body_)
        world_->deferChange(*this);
}

void PhysicsBody::setCategoryBitmask(uint32_t bits) {
    categoryBits_ = bits;
    refilter();
}

void PhysicsBody::setCollisionBitmask(uint32_t bits) {
    collisionBits_ = bits;
    refilter();
}

void PhysicsBody::setContactTestBitmask(uint32_t bits) {
    contactTestBits_ = bits;
    refilter();
}

// Box2D caches its filter decision per contact; flagging the fixtures makes it ask again.
void PhysicsBody::refilter() {
    if (!b2Body_)
        return;
    for (b2Fixture* f = b2Body_->GetFixtureList(); f; f = f->GetNext())
        f->Refilter();
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (b2Body_ && dynamic_) {
        b2Body_->SetLinearVelocity(toMetres(velocity));
        // A zero velocity does not wake a sleeping body by itself, so it is woken explicitly.
        b2Body_->SetAwake(true);
    }
}

Vec2 PhysicsBody::getVelocity() const {
    // For a non-dynamic body this is the value last set, not the speed at which its node carries
    // it.
    if (!b2Body_ || !dynamic_)
        return velocity_;
    return toUnits(b2Body_->GetLinearVelocity());
}

Vec2 PhysicsBody::getPosition() const {
    if (!b2Body_)
        return syncedPosition_;
    return toUnits(b2Body_->GetPosition());
}

float PhysicsBody::getRotation() const {
    if (!b2Body_)
        return syncedRotation_;
    return toRotation(b2Body_->GetAngle());
}

void PhysicsBody::removeFromWorld() {
    if (world_)
        world_->removeBody(this);
}

void PhysicsBody::attachedToNode(Node* node) {
    // Done before node_ changes, so the world still sees the old node while it takes the body out.
    if (!node)
        removeFromWorld();
    node_ = node;
}

// One side asking is enough: category 2 against a contact test of 2 reports the pair even if the
// other test mask is 0.
bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const {
    return (categoryBits_ & other.contactTestBits_) != 0 || (other.categoryBits_ & contactTestBits_) != 0;
}

// Both sides must agree: if A accepts B's category but B's collision mask is 0, they pass through
// each other.
bool PhysicsBody::collidesWith(const PhysicsBody& other) const {
    return (categoryBits_ & other.collisionBits_) != 0 && (other.categoryBits_ & collisionBits_) != 0;
}

}  // namespace engine
