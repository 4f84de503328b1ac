#pragma once

#include "TempDir.h"
#include "app/SoundHelper.h"
#include "context/TestContext.h"
#include "data/PlayerData.h"
#include "engine/base/RandomSource.h"
#include "engine/base/Ref.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>
#include <string>

namespace deepfin_test {

// A running physics scene on the headless runner with the game's pictures ("iphonehd"), silent
// recorded audio, fresh per-game counters and a temporary data directory.
class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds `node` to the running scene and returns it (null stays null).
    template <typename T>
    T* add(const engine::Ref<T>& node) {
        if (node)
            scene->addChild(node);
        return node.get();
    }

    TempDir dataDirectory;
    // What the game objects are handed: the player data over the process's values, a sound of the
    // test's own and a random source at its default seed.
    com::kolta::deepfin::PlayerData player{com::kolta::deepfin::testPlayerValues()};
    com::kolta::SoundHelper sound;
    engine::RandomSource random;
    engine::HeadlessRunner runner;
    engine::Ref<engine::Scene> scene;
};

// The file name of the picture a sprite shows (its display frame's texture), empty when none.
std::string pictureOf(const engine::Sprite& sprite);

}  // namespace deepfin_test
