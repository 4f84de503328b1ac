#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {
class DrawNode;
class Label;
class LayerColor;
}  // namespace engine

namespace com::kolta::deepfin {

// The notice shown while the frame is portrait (taller than wide): an opaque sea-blue page with a
// phone turning on its side and "Turn your device", drawn by the Director as its overlay scene over
// the paused game, so no squeezed scene shows and no tap reaches it. followFrame() shows it when the
// frame turns portrait (pausing the engine) and takes it away when the frame is landscape again
// (resuming the engine unless it was paused already, by the pause popup for instance), so the game
// goes on where it stood.
class TurnDeviceScene : public engine::Scene {
public:
    static engine::Ref<TurnDeviceScene> create();
    bool init() override;
    void onResize() override;

    // Shows or removes the notice to match the Director's frame; the application runs it at launch and
    // on every resize.
    static void followFrame();
    // The notice the Director shows, or null.
    static TurnDeviceScene* shown();

    engine::Label* getTitle() const { return title; }
    engine::Label* getHint() const { return hint; }
    engine::DrawNode* getPhone() const { return phone; }

private:
    // Places the backdrop, the phone and the texts from the visible size.
    void layout();

    // Whether the engine ran before the notice paused it.
    bool resumeWhenTurned = true;
    // Children, not owned.
    engine::LayerColor* backdrop = nullptr;
    engine::DrawNode* phone = nullptr;
    engine::Label* title = nullptr;
    engine::Label* hint = nullptr;
};

}  // namespace com::kolta::deepfin
