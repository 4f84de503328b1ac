#pragma once

#include "engine/base/Geometry.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/Touch.h"

namespace engine {

// Hears every touch and key the event dispatcher is handed (from a host's input backend, the headless
// runner or a computer player), before any listener does and whether or not input is enabled: what a
// replay recorder needs to play the same input back through dispatchTouch and dispatchKey. Returning
// false holds the input back from the listeners (a replay being watched ignores the viewer's hands).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual bool touchDispatched(TouchPhase phase, int id, Vec2 location) = 0;
    virtual bool keyDispatched(KeyCode key, bool pressed) = 0;
};

}  // namespace engine
