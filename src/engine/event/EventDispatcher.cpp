/*
 * Registers listeners and delivers touches, keys and named events to them, in an order worked out
 * afresh for each delivery. Touches and keys first pass the observer and the input switch; named
 * events skip both. ordered() returns a sorted snapshot that holds references, and canHear() is
 * asked again just before each callback, so callbacks may add or remove listeners during a
 * dispatch. touches_ remembers the fingers that are down, while each touch listener's
 * claimedTouches_ decides who hears the rest of a touch.
 */
#include "engine/event/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/event/DrawOrder.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/schedule/KeepAlive.h"

#include <algorithm>

namespace engine {

namespace {

bool visibleInTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(Ref<EventListener> listener, Node* node) {
    if (!node) {
        logProgrammerError("EventDispatcher: scene-graph listener without a node");
        return;
    }
    add(std::move(listener), node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(Ref<EventListener> listener, int priority) {
    add(std::move(listener), nullptr, priority);
}

void EventDispatcher::add(Ref<EventListener> listener, Node* node, int priority) {
    if (!listener)
        return;
    // The flag sits on the listener itself, so one registered with another dispatcher is refused
    // here as well.
    if (listener->registered_) {
        logProgrammerError("EventDispatcher: listener is already registered");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = priority;
    listener->registrationOrder_ = nextRegistration_++;
    listeners_.push_back(std::move(listener));
}

template <typename Predicate>
void EventDispatcher::removeWhere(Predicate predicate) {
    // The flag stops a dispatch in progress from calling the listener; its snapshot keeps it alive.
    for (auto& l : listeners_) {
        if (predicate(*l))
            l->registered_ = false;
    }
    std::erase_if(listeners_, [](const Ref<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    removeWhere([listener](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Fixed-priority listeners have a null node_, so without this check a null argument would
    // remove all of them.
    if (!node)
        return;
    removeWhere([node](const EventListener& l) { return l.node_ == node; });
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](const EventListener&) { return true; });
}

// Sends no cancels, unlike setInputEnabled(false): the listeners are already gone when touches_ is
// emptied.
void EventDispatcher::reset() {
    removeAllEventListeners();
    touches_.clear();
    observer_ = nullptr;
    inputEnabled_ = true;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             std::function<void(EventCustom&)> fn) {
    Ref<EventListenerCustom> listener = EventListenerCustom::create(name, std::move(fn));
    addEventListenerWithFixedPriority(listener, 1);
    // Borrowed pointer: listeners_ holds the reference, so it lasts only until the listener is
    // removed, unless the caller takes a Ref of its own.
    return listener.get();
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    removeWhere([&name](const EventListener& l) {
        return l.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(l).name_ == name;
    });
}

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    EventCustom event{name, userData};
    for (auto& listener : ordered(EventListener::Type::Custom)) {
        auto& custom = static_cast<EventListenerCustom&>(*listener);
        if (custom.name_ != name || !canHear(custom) || !custom.callback_)
            continue;
        KeepAlive keep(custom.node_);
        custom.callback_(event);
    }
}

// Group 0 holds negative fixed priorities, group 1 scene-graph listeners, group 2 the other fixed
// ones. A fixed -1 thus hears before any node, and a fixed 1, as addCustomEventListener() uses,
// after all of them.
std::vector<Ref<EventListener>> EventDispatcher::ordered(EventListener::Type type) const {
    struct Ranked {
        Ref<EventListener> listener;
        int group;
        // Where a scene-graph listener's node is drawn. Empty for fixed priorities and for nodes not
        // drawn, which rank after every drawn node (canHear filters them for touches).
        std::vector<int> drawKey;
    };
    std::vector<Ranked> ranked;
    for (auto& l : listeners_) {
        if (l->getType() != type)
            continue;
        if (l->node_) {
            ranked.push_back({l, 1, drawOrderKey(*l->node_, sceneRoot_)});
        } else {
            ranked.push_back({l, l->fixedPriority_ < 0 ? 0 : 2, {}});
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.group != b.group)
            return a.group < b.group;
        // For two children of the root with z 0, the keys are {1, 0} and {2, 0}; the second child
        // is drawn on top, so its listener comes first.
        if (a.drawKey != b.drawKey)
            return a.drawKey > b.drawKey;  // drawn later hears first
        if (a.listener->fixedPriority_ != b.listener->fixedPriority_)
            return a.listener->fixedPriority_ < b.listener->fixedPriority_;
        // Registration numbers differ, so no two listeners tie and the result does not depend on
        // std::sort being stable. Listeners on the same node hear in the order they were added.
        return a.listener->registrationOrder_ < b.listener->registrationOrder_;
    });
    std::vector<Ref<EventListener>> result;
    result.reserve(ranked.size());
    for (auto& r : ranked)
        result.push_back(std::move(r.listener));
    return result;
}

bool EventDispatcher::canHear(const EventListener& listener) const {
    if (!listener.registered_ || !listener.enabled_)
        return false;
    const Node* node = listener.node_;
    if (!node)
        return true;
    if (!node->isRunning() || node->isPaused())
        return false;
    // Only touches require visibility here; custom events and keys can reach a hidden node, though
    // dispatchKey() adds its own test for swallowing listeners.
    return listener.getType() != EventListener::Type::TouchOneByOne || visibleInTree(node);
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 location) {
    // Asked before the input switch, so the observer is told of touches even while input is off.
    if (observer_ && !observer_->touchDispatched(phase, id, location))
        return;
    if (!inputEnabled_)
        return;
    Touch touch;
    if (phase == TouchPhase::Began) {
        // A finger that begins again without having ended (an end lost when the window lost focus)
        // first cancels the old touch, so its claimers do not take the new one for theirs.
        if (auto stale = touches_.find(id); stale != touches_.end()) {
            Touch old = stale->second;
            touches_.erase(stale);
            deliverTouch(TouchPhase::Cancelled, old);
        }
        touch = Touch{id, location, location, location};
        touches_[id] = touch;
    } else {
        auto it = touches_.find(id);
        // An unknown finger began while input was off or was already ended or cancelled, so nobody
        // can hold a claim worth serving.
        if (it == touches_.end())
            return;
        // A move from (10, 10) to (14, 10) is delivered with previousLocation (10, 10) and
        // location (14, 10).
        it->second.previousLocation = it->second.location;
        it->second.location = location;
        touch = it->second;
        if (phase != TouchPhase::Moved)
            touches_.erase(it);
    }
    deliverTouch(phase, touch);
}

// Began is offered down the order, and a listener claims the touch by returning true; later phases
// go only to claimers.
void EventDispatcher::deliverTouch(TouchPhase phase, Touch& touch) {
    for (auto& listener : ordered(EventListener::Type::TouchOneByOne)) {
        auto& l = static_cast<EventListenerTouchOneByOne&>(*listener);
        if (phase == TouchPhase::Began) {
            if (!canHear(l) || !l.onTouchBegan)
                continue;
            KeepAlive keep(l.node_);
            if (!l.onTouchBegan(&touch))
                continue;
            l.claimedTouches_.insert(touch.id);
            // Swallowing takes effect only after a claim: a listener that returned false lets the
            // touch through to those behind it.
            if (l.swallowTouches_)
                break;
            continue;
        }
        if (l.claimedTouches_.count(touch.id) == 0)
            continue;
        // The claim goes before canHear() is asked; otherwise a listener paused at the end of a
        // touch would keep it and take the next touch with the same id for its own.
        if (phase != TouchPhase::Moved)
            l.claimedTouches_.erase(touch.id);
        if (!canHear(l))
            continue;
        KeepAlive keep(l.node_);
        const auto& callback = phase == TouchPhase::Moved   ? l.onTouchMoved
                               : phase == TouchPhase::Ended ? l.onTouchEnded
                                                            : l.onTouchCancelled;
        if (callback)
            callback(&touch);
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (observer_ && !observer_->keyDispatched(key, pressed))
        return;
    if (!inputEnabled_)
        return;
    for (auto& listener : ordered(EventListener::Type::Keyboard)) {
        auto& l = static_cast<EventListenerKeyboard&>(*listener);
        if (!canHear(l))
            continue;
        // A swallowing listener without a node, or with a hidden one, is passed over whole: it
        // neither hears the key nor blocks it.
        if (l.isSwallowKeys() && !(l.getSceneGraphNode() && visibleInTree(l.getSceneGraphNode())))
            continue;
        KeepAlive keep(l.getSceneGraphNode());
        const auto& callback = pressed ? l.onKeyPressed : l.onKeyReleased;
        if (callback)
            callback(key);
        // Stops here even if the callback is unset, so a swallowing listener with only
        // onKeyPressed also blocks releases.
        if (l.isSwallowKeys())
            break;
    }
}

void EventDispatcher::setInputEnabled(bool enabled) {
    if (inputEnabled_ == enabled)
        return;
    if (!enabled) {
        // Claimers hear a cancel so that nothing waits forever for an end that input-off swallowed.
        const auto active = std::move(touches_);
        // A moved-from map has unspecified contents, so it is emptied explicitly before any
        // callback can reach it.
        touches_.clear();
        for (auto [id, touch] : active)
            deliverTouch(TouchPhase::Cancelled, touch);
    }
    // Changed last: a callback that turns input off again finds touches_ empty, so no touch is
    // cancelled twice.
    inputEnabled_ = enabled;
}

}  // namespace engine
