#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>

class b2Body;

namespace engine {

class Node;
class PhysicsWorld;

struct PhysicsMaterial {
    float density = 1.0f;
    float restitution = 0.0f;
    float friction = 0.0f;
};

// A rigid box carried by a Node. The body's origin is the centre of the node's content box in world
// coordinates, whatever the anchor point; the box is centred there plus `offset`. Lengths in design
// units, velocities in design units per second, rotation follows the node (degrees, clockwise). Size
// and offset are multiplied by the node's world scale when the body joins a world (later scale
// changes do not resize it).
//
// The node owns its body (Ref); the body points back at its node without owning it. The body is
// simulated while its node is in the running scene of a world with physics: the node joins it to
// the scene's PhysicsWorld on enter and takes it out on exit.
//
// Dynamic bodies are moved by the simulation and move their node after each step; a node that code
// moved since the last step (an action, setPosition) teleports its dynamic body there, keeping the
// velocity. Non-dynamic bodies are kinematic: they follow their node every step and push dynamic
// bodies without being pushed.
//
// Contacts: a pair with at least one dynamic body is reported to the world's contact listeners when
// (A.category & B.contactTest) || (B.category & A.contactTest); it is resolved physically when
// (A.category & B.collision) && (B.category & A.collision) and no listener answered false. Two
// non-dynamic bodies never meet, whatever their bits: Box2D does not test such pairs.
class PhysicsBody : public RefCounted {
public:
    // A box of `size` design units; a size below one unit is raised to one (with a log line), since
    // the solver needs an area.
    static Ref<PhysicsBody> createBox(Size size, PhysicsMaterial material = {}, Vec2 offset = {});
    bool init(Size size, PhysicsMaterial material, Vec2 offset);
    ~PhysicsBody() override;

    Size getSize() const { return size_; }
    Vec2 getOffset() const { return offset_; }
    PhysicsMaterial getMaterial() const { return material_; }

    // Dynamic by default.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return dynamic_; }
    // On by default; off means a gravity scale of 0.
    void setGravityEnable(bool enabled);
    bool isGravityEnabled() const { return gravityEnabled_; }
    // On by default; off fixes the rotation (the node's rotation is then left alone by the simulation).
    void setRotationEnable(bool enabled);
    bool isRotationEnabled() const { return rotationEnabled_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Category and collision default to all bits, contact test to none.
    void setCategoryBitmask(uint32_t bits);
    uint32_t getCategoryBitmask() const { return categoryBits_; }
    void setCollisionBitmask(uint32_t bits);
    uint32_t getCollisionBitmask() const { return collisionBits_; }
    void setContactTestBitmask(uint32_t bits);
    uint32_t getContactTestBitmask() const { return contactTestBits_; }

    // Design units per second. A non-dynamic body keeps the value but is moved only by its node.
    void setVelocity(Vec2 velocity);
    Vec2 getVelocity() const;

    // The simulated world position of the body's origin (design units) and its rotation (degrees,
    // clockwise); outside a world, the last pose it had there (or zero).
    Vec2 getPosition() const;
    float getRotation() const;

    Node* getNode() const { return node_; }
    // The world this body is in (or is about to join or leave within the current step), else null.
    PhysicsWorld* getWorld() const { return world_; }
    // True while the body takes part in the simulation and in contact reports.
    bool isInWorld() const { return world_ != nullptr && wantedInWorld_; }
    // Takes the body out of its world at once for contact reports; safe inside a contact callback.
    void removeFromWorld();

    // Called by Node::setPhysicsBody; null detaches the body (and takes it out of its world).
    void attachedToNode(Node* node);

private:
    friend class PhysicsWorld;

    bool reportsContactWith(const PhysicsBody& other) const;
    bool collidesWith(const PhysicsBody& other) const;
    void refilter();

    Size size_;
    Vec2 offset_;
    PhysicsMaterial material_;
    bool dynamic_ = true;
    bool gravityEnabled_ = true;
    bool rotationEnabled_ = true;
    int tag_ = 0;
    uint32_t categoryBits_ = 0xFFFFFFFFu;
    uint32_t collisionBits_ = 0xFFFFFFFFu;
    uint32_t contactTestBits_ = 0;
    Vec2 velocity_;
    Node* node_ = nullptr;

    // Owned by PhysicsWorld.
    PhysicsWorld* world_ = nullptr;
    b2Body* b2Body_ = nullptr;
    bool wantedInWorld_ = false;
    // The node's world pose as last written or read by the world; a different pose before a step
    // means code moved the node.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
};

}  // namespace engine
