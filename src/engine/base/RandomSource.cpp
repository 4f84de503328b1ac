/*
 * Turns raw 32-bit draws into bounded integers and fractions with plain arithmetic.
 */
#include "engine/base/RandomSource.h"

namespace engine {

namespace {
constexpr double TWO_TO_32 = 4294967296.0;
constexpr uint64_t MAX_BOUND = uint64_t{1} << 32;
}  // namespace

long RandomSource::below(long bound) {
    if (bound <= 0)
        return 0;
    const uint64_t range =
        static_cast<uint64_t>(bound) < MAX_BOUND ? static_cast<uint64_t>(bound) : MAX_BOUND;
    // With bound 6, a draw of 2^31 gives 3 and the largest draw gives 5. The cap on range keeps
    // the product within 64 bits.
    return static_cast<long>((static_cast<uint64_t>(next()) * range) >> 32);
}

double RandomSource::unit() {
    return static_cast<double>(next()) / TWO_TO_32;
}

double RandomSource::between(double low, double high) {
    // Drawn before the range check, so an empty range also advances the sequence by one.
    const double u = unit();
    return high > low ? low + (high - low) * u : low;
}

float RandomSource::between(float low, float high) {
    return static_cast<float>(between(static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace engine
