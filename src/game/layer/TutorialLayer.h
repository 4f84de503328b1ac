#pragma once

#include "app/SoundHelper.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace com::kolta::deepfin {

// The countdown at the end of the tutorial: "3", "2", "1", "START", one second each, then the layer
// removes itself (4.0 s after endTutorial).
class TutorialLayer : public engine::Layer {
public:
    static constexpr float STEP_DURATION = 1.0f;

    // Plays its tick with `sound`, which outlives it.
    static engine::Ref<TutorialLayer> create(SoundHelper& sound);

    explicit TutorialLayer(SoundHelper& sound) : sound(sound) {}

    void endTutorial();
    void drawThree();
    void drawTwo();
    void drawOne();
    void drawStart();
    // Removes the label on show.
    void hideStart();
    // Centres the label on show again.
    void onResize() override;

private:
    void drawCountdown(const std::string& text);
    // Centres the label on show on the visible area, larger on a screen wider than 640 units.
    void layout();

    SoundHelper& sound;
    engine::Node* label = nullptr;
};

}  // namespace com::kolta::deepfin
