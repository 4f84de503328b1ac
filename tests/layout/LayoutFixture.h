#pragma once

#include "ScreenBoxes.h"
#include "ScreenFixture.h"
#include "engine/base/Geometry.h"
#include "game/layer/GameLayer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace layout_test {

// The window shapes every screen must fit: 4:3 to 21:9 in landscape, a square window (the narrowest
// landscape shape) and a small phone.
struct Shape {
    const char* name;
    engine::Size frame;
};
extern const Shape LANDSCAPE_SHAPES[8];
// Test names and failure messages show a shape by its name.
void PrintTo(const Shape& shape, std::ostream* out);
std::string shapeName(const testing::TestParamInfo<Shape>& info);

// The real screens on the headless runner with the game's own display fitting (the design resolution
// picked as at launch, the portrait notice), the real popups and routes, in a frame of `frame`.
class LayoutFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fits the display to `frame` as the window host would report it.
    void useFrame(engine::Size frame);
    // Runs `scene` at once and steps `seconds` of frames.
    engine::Node& show(engine::Ref<engine::Scene> scene, float seconds = 0.1f);
    // A new game scene, the tutorial already seen unless `withTutorial`.
    com::kolta::deepfin::GameLayer& startGame(bool withTutorial = false);
    void stepSeconds(float seconds) { runner.stepSeconds(seconds); }
    void tap(const engine::Node& node);
    // Taps the game's pause button and waits until the panel has slid in and the engine paused.
    void openPausePopup(com::kolta::deepfin::GameLayer& game);

    // Checks the running scene (and the overlay) as the player sees it: every drawn part inside the
    // visible area, no two buttons of `pressables` (the whole scene when null) overlapping, and no edge
    // of the frame left in the clear colour.
    void expectFits(const engine::Node* pressables = nullptr);
    // The parts of the running scene that the checks look at.
    std::vector<ScreenBox> sceneBoxes() const;
};

// What swims across the screen or out of it on purpose, left out of the checks: sharks, bubbles,
// background sharks, torpedoes and explosions, flying pickups and coins, the ambience of the menu.
bool isMover(const engine::Node& node);

}  // namespace layout_test
