#pragma once

namespace engine {

class PhysicsBody;

// The pair handed to a contact-begin callback. Both bodies (and their nodes) stay alive until the
// end of the current physics step, even when the callback removes their nodes.
class PhysicsContact {
public:
    PhysicsContact(PhysicsBody* bodyA, PhysicsBody* bodyB) : bodyA_(bodyA), bodyB_(bodyB) {}

    PhysicsBody* getBodyA() const { return bodyA_; }
    PhysicsBody* getBodyB() const { return bodyB_; }

private:
    PhysicsBody* bodyA_;
    PhysicsBody* bodyB_;
};

}  // namespace engine
