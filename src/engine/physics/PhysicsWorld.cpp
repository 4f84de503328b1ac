/*
 * Keeps a Box2D world in step with the scene's nodes. Adding or removing a body records a wish in
 * wantedInWorld_; the Box2D body follows at once when the world is unlocked, otherwise through
 * deferred_ after the solver has run. A step copies node poses into bodies, lets Box2D solve,
 * applies the deferred changes and copies dynamic poses back, using the synced pose to tell a move
 * by code from a move by the solver. Contact callbacks arrive through a relay and check
 * wantedInWorld_, because a removed body's Box2D side lives on until the step is over.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/NodePose.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace engine {
namespace {

using namespace physics_units;

// Solver passes per step: more passes leave less velocity error and overlap but cost time on every
// step.
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

// The pointer is the one createB2Body stored. It stays valid because bodies_ holds a Ref for as
// long as the Box2D body exists.
PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Box2D's callbacks, forwarded to the world.
class PhysicsWorld::ContactRelay : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactRelay(PhysicsWorld& world) : world_(world) {}

    // Box2D asks this before it creates a contact for a pair, so a false here means no begin,
    // solve or end callback for that pair.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return world_.shouldCollide(*bodyOf(a), *bodyOf(b));
    }
    void BeginContact(b2Contact* contact) override { world_.beginContact(contact); }
    void EndContact(b2Contact* contact) override { world_.endContact(contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { world_.preSolve(contact); }

private:
    PhysicsWorld& world_;
};

Ref<PhysicsWorld> PhysicsWorld::create() {
    return makeInitialized(new PhysicsWorld);
}

PhysicsWorld::PhysicsWorld() = default;

bool PhysicsWorld::init() {
    relay_ = std::make_unique<ContactRelay>(*this);
    // With the default gravity of -313.6 units/s², dividing by 32 gives Box2D its -9.8 m/s².
    world_ = std::make_unique<b2World>(toMetres(gravity_));
    world_->SetContactListener(relay_.get());
    world_->SetContactFilter(relay_.get());
    // Kinematic bodies are teleported to their nodes; sleeping would hide those moves from contacts.
    world_->SetAllowSleeping(false);
    return true;
}

PhysicsWorld::~PhysicsWorld() {
    // b2World frees its bodies itself; the PhysicsBody objects may outlive the world (their nodes
    // own them), so they must forget it first.
    world_->SetContactListener(nullptr);
    // Both lists are needed: a body added from a callback sits only in deferred_ but already
    // points to this world.
    for (auto* list : {&bodies_, &deferred_}) {
        for (const Ref<PhysicsBody>& body : *list) {
            body->world_ = nullptr;
            body->b2Body_ = nullptr;
            body->wantedInWorld_ = false;
        }
    }
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(toMetres(gravity));
}

// Box2D refuses to create or destroy bodies while it is locked, so membership changes must check
// this first.
bool PhysicsWorld::isLocked() const {
    return stepping_ || world_->IsLocked();
}

void PhysicsWorld::addContactListener(Node* owner, ContactBeginCallback onBegin) {
    // Shared ownership lets the copy made in beginContact see the same active flag as this list.
    listeners_.push_back(std::make_shared<Listener>(Listener{owner, std::move(onBegin)}));
}

void PhysicsWorld::removeContactListenersFor(Node* owner) {
    std::erase_if(listeners_, [owner](const std::shared_ptr<Listener>& listener) {
        if (listener->owner != owner)
            return false;
        // A contact being reported may still hold this listener in its copy of the list; the flag
        // stops it from being called there.
        listener->active = false;
        return true;
    });
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (!body)
        return;
    if (body->world_ && body->world_ != this)
        body->world_->removeBody(body);
    // Only a body that is already wanted is skipped. One whose removal is still waiting passes
    // through, and setting the wish again cancels that removal.
    if (body->world_ == this && body->wantedInWorld_)
        return;
    body->world_ = this;
    body->wantedInWorld_ = true;
    deferChange(*body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body || body->world_ != this || !body->wantedInWorld_)
        return;
    body->wantedInWorld_ = false;
    deferChange(*body);
}

void PhysicsWorld::deferChange(PhysicsBody& body) {
    if (!isLocked()) {
        // The Ref in bodies_ may be the last one, and erasing it must not destroy the body while
        // it is being worked on.
        Ref<PhysicsBody> keep(&body);
        applyPendingChanges(body);
        return;
    }
    // One entry per body is enough, since only the final wish counts. Removed and added again in
    // one step, a body keeps its Box2D body; added and removed again, it never gets one.
    if (std::find(deferred_.begin(), deferred_.end(), &body) == deferred_.end())
        deferred_.emplace_back(&body);
}

void PhysicsWorld::applyDeferredChanges() {
    // Applying a change cannot run callbacks, so the list does not grow meanwhile.
    std::vector<Ref<PhysicsBody>> pending;
    // The local list holds its Refs until the function returns, so no body dies in the middle of
    // the loop.
    pending.swap(deferred_);
    for (const Ref<PhysicsBody>& body : pending)
        applyPendingChanges(*body);
}

void PhysicsWorld::applyPendingChanges(PhysicsBody& body) {
    if (body.world_ != this)
        return;
    if (!body.wantedInWorld_) {
        if (body.b2Body_)
            destroyB2Body(body);
        body.world_ = nullptr;
        std::erase(bodies_, &body);
        return;
    }
    if (!body.b2Body_) {
        createB2Body(body);
        bodies_.emplace_back(&body);
        return;
    }
    const b2BodyType type = body.dynamic_ ? b2_dynamicBody : b2_kinematicBody;
    if (body.b2Body_->GetType() != type) {
        body.b2Body_->SetType(type);
        // Box2D moves kinematic bodies by their velocity, so it must be zero for them to stay
        // where their nodes put them.
        body.b2Body_->SetLinearVelocity(body.dynamic_ ? toMetres(body.velocity_) : b2Vec2_zero);
    }
    // Equal values mean a mismatch, as one flag is the opposite of the other: fixed true with
    // rotation enabled true leads to SetFixedRotation(false).
    if (body.b2Body_->IsFixedRotation() == body.rotationEnabled_)
        body.b2Body_->SetFixedRotation(!body.rotationEnabled_);
}

void PhysicsWorld::createB2Body(PhysicsBody& body) {
    const NodePose pose = body.node_ ? worldPoseOf(*body.node_) : NodePose{};
    b2BodyDef def;
    def.type = body.dynamic_ ? b2_dynamicBody : b2_kinematicBody;
    def.position = toMetres(pose.position);
    def.angle = toAngle(pose.rotation);
    def.linearVelocity = body.dynamic_ ? toMetres(body.velocity_) : b2Vec2_zero;
    def.fixedRotation = !body.rotationEnabled_;
    def.gravityScale = body.gravityEnabled_ ? 1.0f : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.b2Body_ = world_->CreateBody(&def);

    // The box takes the node's scale at the moment it joins, as the node draws at that size.
    const Vec2 scale = body.node_ ? worldScaleOf(*body.node_) : Vec2(1, 1);
    // SetAsBox takes half sides. A width of 64 at scale 0.5 is 32 units, so half is 16 units or
    // 0.5 m; a width of 0.5 at scale 1 is raised to 1 before halving.
    const Vec2 half(std::max(body.size_.width * scale.x, MIN_BOX_SIDE) * 0.5f,
                    std::max(body.size_.height * scale.y, MIN_BOX_SIDE) * 0.5f);
    b2PolygonShape box;
    box.SetAsBox(half.x / UNITS_PER_METER, half.y / UNITS_PER_METER,
                 toMetres({body.offset_.x * scale.x, body.offset_.y * scale.y}), 0.0f);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = body.material_.density;
    fixture.friction = body.material_.friction;
    fixture.restitution = body.material_.restitution;
    body.b2Body_->CreateFixture(&fixture);

    // Recording the starting pose keeps the next step from taking it for a move by code.
    body.syncedPosition_ = pose.position;
    body.syncedRotation_ = pose.rotation;
}

void PhysicsWorld::destroyB2Body(PhysicsBody& body) {
    // Saved so that a dynamic body that joins again goes on at the speed it had; createB2Body
    // reads it back.
    if (body.dynamic_)
        body.velocity_ = toUnits(body.b2Body_->GetLinearVelocity());
    // Destroying the body ends its touching contacts through EndContact, which forgets them.
    world_->DestroyBody(body.b2Body_);
    body.b2Body_ = nullptr;
}

void PhysicsWorld::syncBodiesFromNodes() {
    for (const Ref<PhysicsBody>& body : bodies_) {
        if (!body->node_)
            continue;
        const NodePose pose = worldPoseOf(*body->node_);
        // An unchanged dynamic body is left to the solver, while a kinematic one is placed again
        // on every step.
        if (body->dynamic_ && pose == NodePose{body->syncedPosition_, body->syncedRotation_})
            continue;
        // SetTransform leaves the velocity as it is, which is what a teleported dynamic body wants.
        body->b2Body_->SetTransform(toMetres(pose.position), toAngle(pose.rotation));
        body->syncedPosition_ = pose.position;
        body->syncedRotation_ = pose.rotation;
    }
}

void PhysicsWorld::syncNodesFromBodies() {
    for (const Ref<PhysicsBody>& body : bodies_) {
        if (!body->dynamic_ || !body->node_)
            continue;
        // A body at (2, 1) m with an angle of -π/2 puts its node at (64, 32) with a rotation of 90
        // degrees.
        const NodePose simulated{toUnits(body->b2Body_->GetPosition()),
                                 toRotation(body->b2Body_->GetAngle())};
        moveNodeToWorldPose(*body->node_, simulated, body->rotationEnabled_);
        // Read back what the node holds now, so that only a later move by code differs from it.
        const NodePose stored = worldPoseOf(*body->node_);
        body->syncedPosition_ = stored.position;
        body->syncedRotation_ = stored.rotation;
    }
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that a NaN dt is refused too. A nested call from a contact callback
    // returns here.
    if (!(dt > 0) || stepping_)
        return;
    // A callback or the release below may drop the last outside Ref to the world. Declared before
    // released, this one is let go after it.
    Ref<PhysicsWorld> keepSelf(this);
    syncBodiesFromNodes();
    stepping_ = true;
    world_->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    stepping_ = false;
    // Must come before the nodes are synced, so that a body removed during the step no longer
    // moves its node.
    applyDeferredChanges();
    syncNodesFromBodies();
    // Last: this may destroy nodes removed by callbacks, whose bodies have left the world by now.
    std::vector<Ref<RefCounted>> released;
    released.swap(keptAlive_);
}

bool PhysicsWorld::shouldCollide(const PhysicsBody& a, const PhysicsBody& b) const {
    if (!a.wantedInWorld_ || !b.wantedInWorld_)
        return false;
    // Pairs that only report need a contact as well, or beginContact would never hear of them;
    // preSolve then takes away their physical response.
    return a.collidesWith(b) || a.reportsContactWith(b);
}

void PhysicsWorld::beginContact(b2Contact* contact) {
    PhysicsBody* a = bodyOf(contact->GetFixtureA());
    PhysicsBody* b = bodyOf(contact->GetFixtureB());
    if (!a->wantedInWorld_ || !b->wantedInWorld_ || !a->reportsContactWith(*b))
        return;

    // Kept until the end of the step, since a callback may drop the last other Ref to a body or
    // its node.
    for (PhysicsBody* body : {a, b}) {
        keptAlive_.emplace_back(body);
        if (body->node_)
            keptAlive_.emplace_back(body->node_);
    }
    PhysicsContact report(a, b);
    bool accepted = true;
    // A copy, so that callbacks may add or remove listeners.
    const std::vector<std::shared_ptr<Listener>> listeners = listeners_;
    for (const std::shared_ptr<Listener>& listener : listeners) {
        // Checked before each call, because the previous listener may have removed one of the
        // bodies.
        if (!a->wantedInWorld_ || !b->wantedInWorld_)
            break;
        // The active flag has to be tested first: the owner of a removed listener may already be
        // destroyed.
        if (!listener->active || (listener->owner && !listener->owner->isRunning()))
            continue;
        // A refusal does not end the loop; later listeners are still called, and one false is
        // enough to ignore the contact.
        if (!listener->onBegin(report))
            accepted = false;
    }
    if (!accepted)
        ignoredContacts_.push_back(contact);
}

void PhysicsWorld::preSolve(b2Contact* contact) {
    const PhysicsBody* a = bodyOf(contact->GetFixtureA());
    const PhysicsBody* b = bodyOf(contact->GetFixtureB());
    // Box2D re-enables every contact before each solve, so declining has to be repeated.
    const bool declined =
        std::find(ignoredContacts_.begin(), ignoredContacts_.end(), contact) != ignoredContacts_.end();
    if (declined || !a->wantedInWorld_ || !b->wantedInWorld_ || !a->collidesWith(*b))
        contact->SetEnabled(false);
}

void PhysicsWorld::endContact(b2Contact* contact) {
    // Box2D may reuse the contact's memory, so a pointer left here could disable an unrelated
    // later contact.
    std::erase(ignoredContacts_, contact);
}

}  // namespace engine
