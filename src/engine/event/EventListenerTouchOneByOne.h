#pragma once

#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

#include <functional>
#include <set>

namespace engine {

// Hears single touches. onTouchBegan returns true to claim the touch; only claimers hear its moved,
// ended and cancelled events. A swallowing claimer hides the began from the listeners below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static Ref<EventListenerTouchOneByOne> create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    friend class EventDispatcher;

    bool swallowTouches_ = false;
    std::set<int> claimedTouches_;
};

}  // namespace engine
