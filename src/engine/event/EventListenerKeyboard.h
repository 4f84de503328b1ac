#pragma once

#include "engine/event/EventListener.h"

#include <functional>

namespace engine {

// Back is Escape or the Android back key; Space and the digits steer a watched replay.
enum class KeyCode { Back, Space, Digit1, Digit2, Digit4, Other };

// Hears key presses and releases (the back key is Escape or Android back on the host).
class EventListenerKeyboard : public EventListener {
public:
    static Ref<EventListenerKeyboard> create();
    // A swallowing listener bound to a screen or popup that runs `action` on each release of the back
    // key: the top-most drawn one answers and the key goes no further.
    static Ref<EventListenerKeyboard> createBackKeyHandler(std::function<void()> action);
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }

    // A swallowing listener is the last to hear each key it hears. While its node is not drawn
    // (hidden, or outside the running scene) it hears nothing, so a hidden popup neither answers nor
    // blocks keys. Off by default.
    void setSwallowKeys(bool swallow) { swallowKeys_ = swallow; }
    bool isSwallowKeys() const { return swallowKeys_; }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

private:
    bool swallowKeys_ = false;
};

}  // namespace engine
