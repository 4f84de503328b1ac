/*
 * Creates the touch, keyboard and custom listeners through makeInitialized; each still has to be
 * added to an EventDispatcher before it hears anything.
 */
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"

namespace engine {

Ref<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return makeInitialized(new EventListenerTouchOneByOne);
}

Ref<EventListenerKeyboard> EventListenerKeyboard::create() {
    return makeInitialized(new EventListenerKeyboard);
}

Ref<EventListenerKeyboard> EventListenerKeyboard::createBackKeyHandler(std::function<void()> action) {
    Ref<EventListenerKeyboard> listener = create();
    listener->setSwallowKeys(true);
    // Only the release is handled, yet the listener swallows each key it hears: a press of Back,
    // or a release of Space, stops here without running the action.
    listener->onKeyReleased = [action = std::move(action)](KeyCode key) {
        if (key == KeyCode::Back && action)
            action();
    };
    return listener;
}

Ref<EventListenerCustom> EventListenerCustom::create(const std::string& name,
                                                     std::function<void(EventCustom&)> fn) {
    return makeInitialized(new EventListenerCustom, name, std::move(fn));
}

bool EventListenerCustom::init(const std::string& name, std::function<void(EventCustom&)> fn) {
    name_ = name;
    // An empty function is accepted; dispatchCustomEvent skips such a listener.
    callback_ = std::move(fn);
    return true;
}

}  // namespace engine
