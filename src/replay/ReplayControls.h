#pragma once

#include "engine/base/Ref.h"
#include "engine/event/InputObserver.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>

namespace engine {
class MenuItemImage;
}

namespace com::kolta {
class SoundHelper;
}

namespace com::kolta::deepfin {

// The viewer's controls over a watched game, added to the game scene above the game: PAUSE (PLAY while
// paused) and BACK above the speeds 1x, 2x and 4x (the chosen one green), in two rows at the lower
// right beside the bomb board, clear of the score, the tutorial and the hints. They take no part in the
// engine's touch dispatch, so a recorded touch that lands on them reaches the game as it did; the watch
// hands them the viewer's own touches instead. Laid out for the visible size at init and on resize.
class ReplayControls : public engine::Node {
public:
    enum class Control { Pause, Back, Speed1, Speed2, Speed4 };
    struct Actions {
        std::function<void()> pause;
        std::function<void(int framesPerStep)> speed;
        std::function<void()> back;
    };

    // Each press sounds through `sound`, which outlives the controls.
    static engine::Ref<ReplayControls> create(SoundHelper& sound, Actions actions);
    bool init(Actions actions);
    void onEnter() override;
    void onResize() override;

    // Shows the watch's state: paused or not, and the chosen speed (1, 2 or 4).
    void show(bool paused, int speed);
    // A touch of the viewer in design coordinates: a control pressed and released under the finger
    // runs its action. Returns whether the touch was on a control.
    bool touch(engine::TouchPhase phase, engine::Vec2 location);

    // A control's button, for tests and the page's probe.
    engine::Node* button(Control control) const;

private:
    struct Button {
        engine::MenuItemImage* item = nullptr;
        engine::Node* chosenLook = nullptr;
    };
    void layout();
    // The control under `location`, or -1.
    int controlAt(engine::Vec2 location) const;
    void run(int control);

    explicit ReplayControls(SoundHelper& sound) : sound(sound) {}

    SoundHelper& sound;
    Actions actions;
    std::array<Button, 5> buttons{};
    int pressed = -1;
};

}  // namespace com::kolta::deepfin
