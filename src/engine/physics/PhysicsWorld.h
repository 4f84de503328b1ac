#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"

#include <functional>
#include <memory>
#include <vector>

class b2World;
class b2Contact;

namespace engine {

class Node;

// A Box2D world in design units. Internally UNITS_PER_METER design units make one metre, so the
// fastest objects of the game (1000 units/s, about 0.5 m per 1/60 s step) stay far below the
// solver's 2 m per-step limit and the smallest boxes (10 units) are well above its tolerances.
//
// Everything runs on the main thread. step() is the only place where the simulation advances and
// where contact callbacks run. Inside a callback the world is locked: bodies added or removed then
// (a node removed from its parent, a new node entering the scene) join or leave after the step, but
// a removed body reports nothing more from the moment it is removed.
class PhysicsWorld : public RefCounted {
public:
    static constexpr float UNITS_PER_METER = 32.0f;
    // Earth gravity at this scale, pointing down.
    static constexpr Vec2 DEFAULT_GRAVITY{0.0f, -9.8f * UNITS_PER_METER};

    // Called at a contact's first touch. Returning false ignores the contact for as long as the
    // two bodies keep touching: they pass through each other.
    using ContactBeginCallback = std::function<bool(PhysicsContact&)>;

    static Ref<PhysicsWorld> create();
    bool init();
    ~PhysicsWorld() override;

    // Design units per second squared.
    void setGravity(Vec2 gravity);
    Vec2 getGravity() const { return gravity_; }

    // Advances by dt seconds: non-dynamic bodies take their nodes' poses, dynamic bodies whose node
    // was moved by code are teleported, Box2D steps (contact callbacks run here), pending additions
    // and removals are applied, then dynamic bodies move their nodes. dt <= 0 does nothing.
    void step(float dt);

    // Every listener whose owner is running (or that has no owner) is called, in the order they were
    // added, for each new contact; the contact is ignored when any of them answers false. Calls for
    // a contact stop once either body has left the world. Listeners may be added or removed inside a
    // callback. The owner is not retained: a node's cleanup (removal with cleanup, the end of its scene)
    // removes the listeners it owns from its scene's world; an owner outside that scene, or one that
    // dies without cleanup, must remove its listeners itself before it is destroyed.
    void addContactListener(Node* owner, ContactBeginCallback onBegin);
    void removeContactListenersFor(Node* owner);

    // Called by Node on entering and leaving the running scene. Idempotent; deferred to the end of
    // the step when called from inside a contact callback. The world keeps a Ref on its bodies.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    // Bodies taking part in the simulation now.
    const std::vector<Ref<PhysicsBody>>& getBodies() const { return bodies_; }

private:
    friend class PhysicsBody;
    PhysicsWorld();
    class ContactRelay;
    struct Listener {
        Node* owner;
        ContactBeginCallback onBegin;
        bool active = true;
    };

    bool isLocked() const;
    void createB2Body(PhysicsBody& body);
    void destroyB2Body(PhysicsBody& body);
    // Brings the Box2D side in line with the body's wishes (membership, type); outside Box2D's lock.
    void applyPendingChanges(PhysicsBody& body);
    void deferChange(PhysicsBody& body);
    void applyDeferredChanges();
    void syncBodiesFromNodes();
    void syncNodesFromBodies();

    void beginContact(b2Contact* contact);
    void preSolve(b2Contact* contact);
    void endContact(b2Contact* contact);
    bool shouldCollide(const PhysicsBody& a, const PhysicsBody& b) const;

    Vec2 gravity_ = DEFAULT_GRAVITY;
    std::unique_ptr<ContactRelay> relay_;
    std::unique_ptr<b2World> world_;
    std::vector<Ref<PhysicsBody>> bodies_;
    std::vector<Ref<PhysicsBody>> deferred_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    // Contacts a listener declined; disabled at every solve until they end.
    std::vector<b2Contact*> ignoredContacts_;
    // Bodies and nodes seen by callbacks during this step, released after it.
    std::vector<Ref<RefCounted>> keptAlive_;
    bool stepping_ = false;
};

}  // namespace engine
