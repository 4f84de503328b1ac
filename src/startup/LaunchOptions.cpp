/*
 * Keeps the run's options in one function-local static, built on first use, so it is ready
 * whenever another file asks.
 */
#include "startup/LaunchOptions.h"

#include <cmath>

namespace com::kolta::deepfin {
namespace {

constexpr double FRAMES_PER_SECOND = 60.0;

LaunchOptions& current() {
    static LaunchOptions options;
    return options;
}

}  // namespace

// 0.51 seconds are 30.6 frames, rounded to 31.
long LaunchOptions::frameBudget() const {
    return seconds ? std::lround(*seconds * FRAMES_PER_SECOND) : 0;
}

const LaunchOptions& launchOptions() {
    return current();
}

void setLaunchOptions(const LaunchOptions& options) {
    current() = options;
}

}  // namespace com::kolta::deepfin
