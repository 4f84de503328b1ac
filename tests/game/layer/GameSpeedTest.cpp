/*
 * Runs whole games at each offered speed and checks that shark spawning, bomb effects and swimming
 * all scale by the same factor. For each speed a timer is started in a fresh game and measured by
 * stepping single frames until the game state shows its end, so the tests need no access to the
 * timers themselves. The speed is set before the game starts. A second test covers the stored
 * percentage: how a value that is not offered is read, and that an offered one survives a reload.
 */
#include "GameLayerFixture.h"
#include "data/PlayerSettings.h"
#include "engine/base/Settings.h"
#include "game/GameConstants.h"

#include <cmath>
#include <functional>

namespace deepfin_test {
namespace {

using com::kolta::deepfin::GameLayer;
using com::kolta::deepfin::Shark;
using com::kolta::deepfin::SharkKind;
using com::kolta::deepfin::WaveSystem;
namespace PlayerSettings = com::kolta::deepfin::PlayerSettings;

// Every clock of a game runs at the chosen speed: each timer below lasts its normal frames divided by
// the speed factor (within a frame), and a shark covers that factor of its normal distance.
class GameSpeedTest : public GameLayerTest {
protected:
    // Frames until `done` holds, stepping one at a time (at most 1000).
    int framesUntil(const std::function<bool()>& done) {
        // The condition is tested before the first step, so one that already holds gives 0. One
        // that never holds gives 1000 instead of hanging the test.
        int frames = 0;
        while (!done() && frames < 1000) {
            runner.step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(GameSpeedTest, TheSpeedScalesSpawnsSharksAndEveryEffectTimerTogether) {
    struct Timer {
        const char* name;
        float normalSeconds;
        // Starts the timer and returns the test for its end.
        std::function<std::function<bool()>()> start;
    };
    // The outer function triggers the effect and the one it returns watches for the end. The split
    // lets each trigger run only once its own game has started, and the inner functions copy what
    // they need because they outlive the trigger call.
    const Timer timers[] = {
        {"next shark", WaveSystem::ENEMY_INTERVAL,
         [this] {
             const size_t before = game->sharks().all().size();
             return std::function<bool()>([this, before] { return game->sharks().all().size() > before; });
         }},
        {"slow bomb", 4.0f,
         [this] {
             Shark* shark = placeShark({"V"}, SharkKind::Small, {1000, 300});
             shark->slow();
             return std::function<bool()>(
                 [shark] { return shark->getState() == com::kolta::deepfin::SharkState::Normal; });
         }},
        {"ice bomb", 3.0f,
         [this] {
             Shark* shark = placeShark({"V"}, SharkKind::Small, {1000, 300});
             shark->freeze();
             return std::function<bool()>(
                 [shark] { return shark->getState() == com::kolta::deepfin::SharkState::Normal; });
         }},
    };
    float fullSpeedDistance = 0;  // GAME_SPEEDS starts with 100 %
    for (const int percent : PlayerSettings::GAME_SPEEDS) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        PlayerSettings::setGameSpeedPercent(percent);
        const float factor = percent / 100.0f;
        for (const Timer& timer : timers) {
            SCOPED_TRACE(timer.name);
            startGame();
            // One frame runs first, so the shark count and the bomb effects begin after the game's
            // opening frame.
            runner.step();
            const auto done = timer.start();
            const int frames = framesUntil(done);
            // At 85 % the slow bomb should last 4.0 * 60 / 0.85 = 282.35 frames, so 282 or 283
            // pass.
            EXPECT_NEAR(frames, timer.normalSeconds * 60 / factor, 1.0);
        }
        startGame();
        Shark* swimmer = placeShark({"V"}, SharkKind::Small, {1000, 300}, false);
        const float from = swimmer->getPositionX();
        runner.step(60);
        const float distance = from - swimmer->getPositionX();
        if (percent == 100)
            fullSpeedDistance = distance;
        // Sixty frames are one second, so the velocity is also the expected distance. This lower
        // bound matters because a shark that never moved would satisfy the proportional check
        // below with 0 on both sides.
        EXPECT_GT(distance, Shark::getDefaultVelocity(SharkKind::Small, 0) * 0.9f * factor);
        EXPECT_NEAR(distance, fullSpeedDistance * factor, 0.01);
    }
}

TEST_F(GameSpeedTest, AStoredSpeedThatIsNotOfferedPlaysAtFullSpeed) {
    // Writes the stored value directly, going round the setter, to stand for a percentage that is
    // not on offer.
    engine::Settings::instance().setInt("key_game_speed", 50);
    EXPECT_EQ(PlayerSettings::gameSpeedPercent(), 100);
    PlayerSettings::setGameSpeedPercent(85);
    reloadStoredData();
    EXPECT_EQ(PlayerSettings::gameSpeedPercent(), 85);
    EXPECT_FLOAT_EQ(PlayerSettings::gameSpeedFactor(), 0.85f);
}

}  // namespace
}  // namespace deepfin_test
