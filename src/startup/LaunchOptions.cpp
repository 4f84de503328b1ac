/*
 * Converts the optional run time in seconds into a whole number of frames.
 */
#include "startup/LaunchOptions.h"

#include <cmath>

namespace com::kolta::deepfin {
namespace {

constexpr double FRAMES_PER_SECOND = 60.0;

}  // namespace

long LaunchOptions::frameBudget() const {
    // For example, 0.99 s is 59.4 frames and gives 59.
    return seconds ? std::lround(*seconds * FRAMES_PER_SECOND) : 0;
}

}  // namespace com::kolta::deepfin
