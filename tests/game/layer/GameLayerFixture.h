#pragma once

#include "TempDir.h"
#include "context/TestContext.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"
#include "engine/platform/HeadlessRunner.h"
#include "game/layer/GameLayer.h"
#include "game/objects/Shark.h"
#include "gesture/Point2D.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace deepfin_test {

using com::kolta::deepfin::BombKind;
using com::kolta::deepfin::GameState;
using com::kolta::deepfin::SharkKind;
using com::kolta::deepfin::SharkState;

// Records what the game asks of its popups; the popups themselves are plain hidden nodes.
class RecordingPopups : public com::kolta::deepfin::GamePopups {
public:
    engine::Ref<engine::Node> createPausePopup() override;
    void openPausePopup(engine::Node& popup) override;
    engine::Ref<engine::Node> createContinuePopup(com::kolta::deepfin::GameLayer& game) override;
    void openContinuePopup(engine::Node& popup) override;

    // Every popup handed out, in order; watched, since the game owns the ones it adds.
    std::vector<engine::WeakRef<engine::Node>> pausesCreated;
    std::vector<engine::WeakRef<engine::Node>> continuesCreated;
    int pausesOpened = 0;
    int continuesOpened = 0;
    com::kolta::deepfin::GameLayer* continueGame = nullptr;
};

// A game on the headless runner with a fresh data directory, silent audio, the real resources and
// the game's random source seeded. startGame() builds the game; the tutorial is marked as
// seen unless a test asks for it.
class GameLayerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void startGame(bool tutorialSeen = true);
    // Settings and player data as a new process would read them from the data directory.
    void reloadStoredData();

    // A shark placed at `at`, swimming (runNormalAction) unless `still`, added to the game.
    com::kolta::deepfin::Shark* placeShark(std::vector<std::string> symbols,
                                           com::kolta::deepfin::SharkKind kind, engine::Vec2 at,
                                           bool still = true);
    // Steps `frames` frames, putting every spawned shark back at the right edge after each one, so
    // that long stretches of running time end with no shark at the diver.
    void stepKeepingSharksAway(int frames);
    // Delivers `points` as one finger: began at the first, one moved per frame, ended at the last.
    void drawStroke(const DollarRecognizer::Path2D& points);
    // A recognisable stroke of `symbol`, centred in the stroke area.
    DollarRecognizer::Path2D strokeOf(const std::string& symbol, unsigned seed = 7);
    int effectsPlayed(const std::string& path) const;
    std::string labelText(engine::Node* node) const;

    // The context the game's popups are built with.
    com::kolta::deepfin::GameContext& context() { return test.get(); }

    TempDir dataDir;
    com::kolta::deepfin::LazyTestContext test;
    std::shared_ptr<RecordingPopups> popups;
    engine::HeadlessRunner runner;
    com::kolta::deepfin::GameLayer* game = nullptr;
};

}  // namespace deepfin_test
