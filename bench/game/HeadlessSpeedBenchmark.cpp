// Headless game speed: game seconds per wall second of real games played by the autoplay player
// (strokes through the touch path, recognition, bombs, dives, popups, replays), one 60 fps frame
// step after another with no drawing, as `deepfin --headless --autoplay` runs them. The game saves
// its player data durably (two fsyncs) at every coin, bomb and game over on its writer thread, so the
// speed is measured with the data directory in memory and on disk: the two match while the game never
// waits for the disk.

#include "BenchGameSession.h"
#include "autoplay/AutoPlayer.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace deepfin_bench {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int GAME_SECONDS = 600;
constexpr double TARGET_GAME_SECONDS_PER_WALL_SECOND = 1000;

void BM_AutoplaySpeed(benchmark::State& state, const char* dataParent) {
    using Clock = std::chrono::steady_clock;
    Clock::duration playing{};
    double gameSeconds = 0;
    int games = 0;
    for (auto _ : state) {
        BenchGameSession session(1, dataParent);
        session.startGame();
        auto player = engine::makeRef<com::kolta::deepfin::AutoPlayer>(session.context().player, 1);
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
BENCHMARK_CAPTURE(BM_AutoplaySpeed, data_in_memory, "/dev/shm")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_AutoplaySpeed, data_on_disk, "/tmp")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace deepfin_bench
