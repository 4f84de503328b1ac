#pragma once

#include "engine/event/Touch.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

// Turns SDL input events into engine touches and keys, in design coordinates, and hands them to the
// Director's event dispatcher. The left mouse button is finger 0; each SDL touch finger gets its own id
// (the smallest free one from 1 up); mouse events that SDL synthesises from touches are ignored so a finger
// counts once. Escape and the Android back key are KeyCode::Back.
class SdlInput {
public:
    // `pointScale` converts window coordinates (points) to frame pixels on high-DPI displays.
    void setPointScale(float x, float y) {
        pointScaleX_ = x;
        pointScaleY_ = y;
    }
    // True when the event was input and has been dispatched.
    bool handle(const SDL_Event& event);

private:
    void dispatchMouse(TouchPhase phase, int x, int y);
    int touchId(int64_t finger, bool create);

    float pointScaleX_ = 1;
    float pointScaleY_ = 1;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;
};

}  // namespace engine
