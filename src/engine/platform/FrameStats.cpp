/*
 * Keeps three figures for each frame passed to add() and, while a file is open, also writes them
 * out as a text line. Nothing is aggregated as frames arrive: a summary copies one list, sorts the
 * copy and picks ranks from it, so its cost grows with the length of the run and the recorded
 * order stays as it was.
 */
#include "engine/platform/FrameStats.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Ranks count from 1: with 30 values and 0.95, 28.5 rounds up to rank 29, which is index 28.
// `sorted` must be ascending and hold at least one value, or the clamp's bounds would cross.
double nearestRank(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string line(const char* what, const FrameStats::Summary& s, const char* unit) {
    char text[200];
    std::snprintf(text, sizeof text, "%-11s p50 %.2f  p95 %.2f  p99 %.2f  max %.2f %s (%d frames)", what,
                  s.p50, s.p95, s.p99, s.max, unit, s.frames);
    return text;
}

}  // namespace

bool FrameStats::open(const std::string& path) {
    // A second open() starts another file; figures already in memory stay and still count in the
    // report.
    if (file_)
        std::fclose(file_);
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        logError("frame stats: cannot write " + path);
        return false;
    }
    std::fputs("# interval_ms work_ms draw_calls\n", file_);
    return true;
}

FrameStats::~FrameStats() {
    if (file_)
        std::fclose(file_);
}

void FrameStats::add(double intervalMs, double workMs, int drawCalls) {
    intervals_.push_back(intervalMs);
    work_.push_back(workMs);
    drawCalls_.push_back(drawCalls);
    if (file_)
        std::fprintf(file_, "%.3f %.3f %d\n", intervalMs, workMs, drawCalls);
}

FrameStats::Summary FrameStats::summarise(std::vector<double> values) {
    Summary summary;
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    summary.frames = static_cast<int>(values.size());
    summary.p50 = nearestRank(values, 0.50);
    summary.p95 = nearestRank(values, 0.95);
    summary.p99 = nearestRank(values, 0.99);
    summary.max = values.back();
    return summary;
}

std::string FrameStats::report() const {
    return line("interval", intervals(), "ms") + "\n" + line("work", work(), "ms") + "\n" +
           line("draw calls", drawCalls(), "") + "\n" + "unchanged   " + std::to_string(unchanged_) +
           " frames looked like the one on screen and were not drawn\n" + "start-up    first frame " +
           std::to_string(static_cast<long>(std::lround(startupMs_))) + " ms after the window host started\n";
}

}  // namespace engine
