// Headless game speed: game seconds per wall second of real games played by the autoplay player
// (strokes through the touch path, recognition, bombs, dives, popups, replays), one 60 fps frame
// step after another with no drawing, as `deepfin --headless --autoplay` runs them.

#include "BenchGameSession.h"

#include "game/autoplay/AutoPlayer.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace deepfin_bench {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int GAME_SECONDS = 600;
constexpr double TARGET_GAME_SECONDS_PER_WALL_SECOND = 1000;

void BM_AutoplaySpeed(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration playing{};
    double gameSeconds = 0;
    int games = 0;
    for (auto _ : state) {
        BenchGameSession session(1);
        session.startGame();
        auto player = engine::makeRef<com::kolta::deepfin::AutoPlayer>(1);
        player->start();
        const auto start = Clock::now();
        session.runner.step(GAME_SECONDS * FRAMES_PER_SECOND);
        playing += Clock::now() - start;
        gameSeconds += GAME_SECONDS;
        games += player->summary().games;
        player->stop();
    }
    const double speed = gameSeconds / std::chrono::duration<double>(playing).count();
    state.counters["game_seconds_per_wall_second"] = speed;
    state.counters["over_target"] = speed / TARGET_GAME_SECONDS_PER_WALL_SECOND;
    state.counters["games_per_run"] = games / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AutoplaySpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace deepfin_bench
