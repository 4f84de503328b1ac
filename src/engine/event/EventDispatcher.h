#pragma once

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/InputObserver.h"
#include "engine/event/Touch.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Node;

// Delivers touches, keys and custom events to registered listeners. Owned by the Director.
//
// Order: fixed-priority listeners with a negative priority first (lowest number first), then
// scene-graph listeners from the top-most node down (the node drawn last hears first; listeners of one
// node in registration order; nodes not drawn, being hidden or outside the scene root, after every
// drawn one), then fixed-priority listeners with priority 0 or more. The order is taken from the tree as
// it is when each dispatch begins.
//
// Scene-graph listeners hear nothing while their node is not running or is paused; touch listeners
// also hear nothing while their node or an ancestor is invisible.
//
// Callbacks may add and remove listeners (all of them, too) and remove nodes: an event goes to the
// listeners registered when its dispatch began, minus those removed meanwhile.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher keeps the listener; `node` is not owned and must be the listener's node for life
    // (Node removes its listeners on cleanup and destruction).
    void addEventListenerWithSceneGraphPriority(Ref<EventListener> listener, Node* node);
    void addEventListenerWithFixedPriority(Ref<EventListener> listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    // Removes every listener and the input observer, forgets the touches in progress and turns input
    // back on.
    void reset();

    // Custom events. The returned listener is owned by the dispatcher (fixed priority 1).
    EventListenerCustom* addCustomEventListener(const std::string& name,
                                                std::function<void(EventCustom&)> fn);
    void removeCustomEventListeners(const std::string& name);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    // Input from the host, in design coordinates. Moved/ended/cancelled of an unknown touch id are ignored.
    void dispatchTouch(TouchPhase phase, int id, Vec2 location);
    void dispatchKey(KeyCode key, bool pressed);
    // The one observer of that input (not owned; null for none). It hears each call first and may hold
    // it back.
    void setInputObserver(InputObserver* observer) { observer_ = observer; }

    // Off while the scene runner plays a transition. Turning input off cancels the touches in progress.
    void setInputEnabled(bool enabled);
    bool isInputEnabled() const { return inputEnabled_; }

    // The tree that ranks scene-graph listeners (the running scene); set by the Director.
    void setSceneRoot(Node* root) { sceneRoot_ = root; }

private:
    void add(Ref<EventListener> listener, Node* node, int priority);
    template <typename Predicate>
    void removeWhere(Predicate predicate);
    // Registered listeners of a type, in delivery order.
    std::vector<Ref<EventListener>> ordered(EventListener::Type type) const;
    bool canHear(const EventListener& listener) const;
    void deliverTouch(TouchPhase phase, Touch& touch);

    std::vector<Ref<EventListener>> listeners_;
    std::map<int, Touch> touches_;
    Node* sceneRoot_ = nullptr;
    InputObserver* observer_ = nullptr;
    bool inputEnabled_ = true;
    unsigned long nextRegistration_ = 0;
};

}  // namespace engine
