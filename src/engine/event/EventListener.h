#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of all listeners. A listener is registered once with the EventDispatcher, either bound to a
// node (scene-graph priority) or with a fixed priority. A node-bound listener hears events only while
// its node is running and not paused, and goes away when its node is cleaned up.
class EventListener : public RefCounted {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    Type getType() const { return type_; }
    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node for scene-graph priority, else null.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long registrationOrder_ = 0;
};

}  // namespace engine
