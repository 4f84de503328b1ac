/*
 * Turns SDL mouse, finger and key events into the engine's touches and keys and sends them to the
 * Director's dispatcher at once. Positions are first brought to output pixels, then converted to
 * design coordinates. The held button and the finger table carry a touch from its start to its
 * end, so moves and releases without a start are dropped.
 */
#include "engine/platform/sdl/SdlInput.h"

#include "engine/platform/Director.h"

#include <SDL.h>
#include <algorithm>

namespace engine {
namespace {

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

Vec2 pixelToDesign(float x, float y) {
    return Director::instance().convertFramePointToDesign({x, y});
}

KeyCode keyCodeOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_1:
            return KeyCode::Digit1;
        case SDLK_2:
            return KeyCode::Digit2;
        case SDLK_4:
            return KeyCode::Digit4;
        // Other keys are still delivered, all under one code.
        default:
            return KeyCode::Other;
    }
}

}  // namespace

// The mouse is touch 0. Fingers are numbered from 1, so the two cannot collide.
void SdlInput::dispatchMouse(TouchPhase phase, int x, int y) {
    dispatcher().dispatchTouch(
        phase, 0, pixelToDesign(static_cast<float>(x) * pointScaleX_, static_cast<float>(y) * pointScaleY_));
}

int SdlInput::touchId(int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end())
        return it->second;
    if (!create)
        return -1;
    // Takes the lowest free number: with fingers 1 and 2 down, lifting the first lets the next
    // finger be 1 again.
    int id = 1;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    return fingers_[finger] = id;
}

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches; without this check a finger would arrive
            // twice, as itself and as touch 0.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            mouseDown_ = true;
            dispatchMouse(TouchPhase::Began, event.button.x, event.button.y);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                return false;
            dispatchMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_) {
                return false;
            }
            mouseDown_ = false;
            dispatchMouse(TouchPhase::Ended, event.button.x, event.button.y);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger's place is a share of the output (the whole drawable, bars included).
            const Size output = Director::instance().getOutputSize();
            // On an output 1136 pixels wide, x = 0.5 is pixel 568.
            const Vec2 location =
                pixelToDesign(event.tfinger.x * output.width, event.tfinger.y * output.height);
            const bool down = event.type == SDL_FINGERDOWN;
            const int id = touchId(event.tfinger.fingerId, down);
            if (id < 0)
                return false;
            const TouchPhase phase = down                             ? TouchPhase::Began
                                     : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                                      : TouchPhase::Ended;
            dispatcher().dispatchTouch(phase, id, location);
            // Frees the number only after the end was delivered under it.
            if (phase == TouchPhase::Ended)
                fingers_.erase(event.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
            // A repeat counts as handled but is not sent, so a held key gives a single press.
            if (event.key.repeat)
                return true;
            dispatcher().dispatchKey(keyCodeOf(event.key), true);
            return true;
        case SDL_KEYUP:
            dispatcher().dispatchKey(keyCodeOf(event.key), false);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
