// One busy game frame's update (the Director's frame step: schedules with GameLayer::update, actions,
// physics; no drawing) with 12 sharks, 30 bubbles and a 100-segment trail on screen, against the
// 16.7 ms frame budget.

#include "BenchGameSession.h"
#include "engine/platform/Director.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

namespace deepfin_bench {
namespace {

constexpr int SHARKS = 12;
constexpr int BUBBLES = 30;
constexpr int TRAIL_SEGMENTS = 100;
constexpr double FRAME_BUDGET_SECONDS = 1.0 / 60.0;
// Frames timed on one game before a fresh one is set up. Within a second no shark reaches the
// diver, no bubble reaches the surface and the layer's spawn timers (1.3 s and more) have not run
// out, so every timed frame sees the same crowd.
constexpr int FRAMES_PER_GAME = 60;
constexpr int STROKE_FINGER = 0;

// A fresh game with the crowd: sharks made by the wave code and spread over the right half of
// the screen, bubbles from the seabed code, and a finger that drew a wavy 100-segment line and is
// still down.
void setUpBusyGame(BenchGameSession& session) {
    auto& game = session.startGame();
    for (int i = 0; i < SHARKS; ++i)
        game.waves().spawnNext();
    const auto& sharks = game.sharks().all();
    for (size_t i = 0; i < sharks.size(); ++i)
        sharks[i]->setPositionX(600.0f + 40.0f * static_cast<float>(i));
    for (int i = 0; i < BUBBLES; ++i)
        game.seabed().spawnBubble();
    const float left = game.strokeAreaLeft() + 40.0f;
    auto at = [left](int i) {
        return engine::Vec2(left + 5.0f * static_cast<float>(i), 320.0f + 120.0f * std::sin(0.1f * i));
    };
    session.runner.touchBegan(STROKE_FINGER, at(0));
    for (int i = 1; i <= TRAIL_SEGMENTS; ++i)
        session.runner.touchMoved(STROKE_FINGER, at(i));
}

void liftFinger(BenchGameSession& session) {
    session.runner.touchCancelled(STROKE_FINGER, engine::Vec2(0, 0));
}

// Each iteration times FRAMES_PER_GAME frames of a fresh busy game by hand, so that its set-up stays
// outside the clock; "budget_ratio" is the mean frame time over the budget.
void BM_BusyFrameUpdateOverBudget(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchGameSession session(1);
    Clock::duration stepping{};
    long frames = 0;
    for (auto _ : state) {
        setUpBusyGame(session);
        const auto& game = *session.runningGame();
        state.counters["sharks"] = static_cast<double>(game.sharks().all().size());
        state.counters["bubbles"] = static_cast<double>(game.seabed().bubbles().size());
        state.counters["trail_pieces"] = static_cast<double>(game.trailNode()->getChildrenCount());
        const auto start = Clock::now();
        session.runner.step(FRAMES_PER_GAME);
        stepping += Clock::now() - start;
        frames += FRAMES_PER_GAME;
        liftFinger(session);
    }
    const double frameSeconds = std::chrono::duration<double>(stepping).count() / static_cast<double>(frames);
    state.counters["frame_us"] = frameSeconds * 1e6;
    state.counters["budget_ratio"] = frameSeconds / FRAME_BUDGET_SECONDS;
}
BENCHMARK(BM_BusyFrameUpdateOverBudget)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deepfin_bench
