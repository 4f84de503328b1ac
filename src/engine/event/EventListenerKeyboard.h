#pragma once

#include <functional>

#include "engine/event/EventListener.h"

namespace engine {

enum class KeyCode { Back, Other };

// Hears key presses and releases (the back key is Escape or Android back on the host).
class EventListenerKeyboard : public EventListener {
public:
    static Ref<EventListenerKeyboard> create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
