#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// Per-frame measurements of a window loop: the time between two presented frames, the main thread's
// work for the frame (events, steps and drawing; not the wait for the display) and the draw calls the
// backend issued. Each frame is written as one line to the file as it comes; the summary gives the
// percentiles of the whole run.
class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double p50 = 0, p95 = 0, p99 = 0, max = 0;
    };

    // Opens `path` for writing (truncating it); false plus one log line when it cannot be opened, and
    // the stats then only keep the figures in memory.
    bool open(const std::string& path);
    ~FrameStats();

    void add(double intervalMs, double workMs, int drawCalls);
    // A frame that looked like the one on screen and was not drawn.
    void addUnchanged() { ++unchanged_; }
    // Milliseconds from the start of the loop's host to its first presented frame.
    void setStartup(double ms) { startupMs_ = ms; }

    Summary intervals() const { return summarise(intervals_); }
    Summary work() const { return summarise(work_); }
    Summary drawCalls() const { return summarise(drawCalls_); }
    // Three lines: interval, work and draw calls, each with its p50/p95/p99/max; then the unchanged frames
    // and the start-up time.
    std::string report() const;

    // The nearest-rank percentiles of `values` (any order); all zero when empty.
    static Summary summarise(std::vector<double> values);

private:
    std::FILE* file_ = nullptr;
    double startupMs_ = 0;
    int unchanged_ = 0;
    std::vector<double> intervals_;
    std::vector<double> work_;
    std::vector<double> drawCalls_;
};

}  // namespace engine
