// One recognition with the shipped templates active, against a floor kernel measured in the same
// run: the arithmetic no implementation of the matching can skip (for every active template,
// 8 rotations about the candidate's centroid and path distances of 128 points).

#include "gesture/GeometricRecognizer.h"
#include "gesture/GestureRecognizer.h"
#include "gesture/StrokeSet.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <rapidjson/document.h>
#include <sstream>

namespace {

using DollarRecognizer::Path2D;
using DollarRecognizer::Point2D;

constexpr int ROTATIONS_PER_TEMPLATE = 8;

struct Workload {
    com::kolta::GestureRecognizer facade{DEEPFIN_GESTURE_TEMPLATE_FILE};
    DollarRecognizer::GeometricRecognizer plain;
    std::vector<Path2D> strokes;
    std::vector<Path2D> normalizedStrokes;
    std::array<double, ROTATIONS_PER_TEMPLATE> cosines{};
    std::array<double, ROTATIONS_PER_TEMPLATE> sines{};

    Workload() {
        facade.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        std::ifstream file(DEEPFIN_GESTURE_TEMPLATE_FILE);
        std::stringstream text;
        text << file.rdbuf();
        rapidjson::Document document;
        document.Parse(text.str().c_str());
        for (const rapidjson::Value& node : document["templates"].GetArray()) {
            DollarRecognizer::GestureTemplate parsed;
            parsed.parseFromJsonNode(node);
            plain.addTemplate(parsed.name, parsed.points);
        }
        plain.activateTemplates(com::kolta::GESTURE_TEMPLATES);
        for (auto& stroke : com::kolta::synthesizeStrokeSet(5000000, 1)) {
            if (stroke.points.front().x < stroke.points.back().x) {
                std::reverse(stroke.points.begin(), stroke.points.end());
            }
            normalizedStrokes.push_back(plain.normalizePath(stroke.points));
            strokes.push_back(std::move(stroke.points));
        }
        for (int k = 0; k < ROTATIONS_PER_TEMPLATE; ++k) {
            cosines[k] = std::cos(-3.5 + k);
            sines[k] = std::sin(-3.5 + k);
        }
    }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

// The floor: per template and rotation, turn each point about the centroid and add its distance to
// the template's point.
double floorKernel(const Workload& w, const Path2D& candidate) {
    const Point2D c = DollarRecognizer::GeometricRecognizer::centroid(candidate);
    double total = 0.0;
    for (const auto& aTemplate : w.plain.getActiveTemplates()) {
        const Path2D& t = aTemplate.points;
        for (int k = 0; k < ROTATIONS_PER_TEMPLATE; ++k) {
            double distance = 0.0;
            for (std::size_t i = 0; i < candidate.size(); ++i) {
                const double dx = candidate[i].x - c.x;
                const double dy = candidate[i].y - c.y;
                const double ex = t[i].x - (dx * w.cosines[k] - dy * w.sines[k] + c.x);
                const double ey = t[i].y - (dx * w.sines[k] + dy * w.cosines[k] + c.y);
                distance += std::sqrt(ex * ex + ey * ey);
            }
            total += distance / static_cast<double>(candidate.size());
        }
    }
    return total;
}

void BM_Recognize(benchmark::State& state) {
    Workload& w = workload();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w.facade.recognize(w.strokes[next]));
        next = (next + 1) % w.strokes.size();
    }
}
BENCHMARK(BM_Recognize);

void BM_FloorKernel(benchmark::State& state) {
    Workload& w = workload();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(floorKernel(w, w.normalizedStrokes[next]));
        next = (next + 1) % w.strokes.size();
    }
}
BENCHMARK(BM_FloorKernel);

// Both measured alternately on the same strokes, so they see the same caches and clock; the counter
// "ratio" is recognition time over floor time.
void BM_RecognizeOverFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Workload& w = workload();
    Clock::duration recognizing{};
    Clock::duration floor{};
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(w.facade.recognize(w.strokes[next]));
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(floorKernel(w, w.normalizedStrokes[next]));
        const auto end = Clock::now();
        recognizing += middle - start;
        floor += end - middle;
        next = (next + 1) % w.strokes.size();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["recognize_us"] =
        std::chrono::duration<double, std::micro>(recognizing).count() / iterations;
    state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floor).count() / iterations;
    state.counters["ratio"] =
        std::chrono::duration<double>(recognizing) / std::chrono::duration<double>(floor);
    state.counters["templates"] = static_cast<double>(w.plain.getActiveTemplates().size());
}
BENCHMARK(BM_RecognizeOverFloor);

}  // namespace

BENCHMARK_MAIN();
