#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A seeded stream of random numbers that gives the same values with every compiler and standard
// library and in the browser: the bits come from a 32-bit Mersenne twister (std::mt19937, whose output
// the standard fixes to the bit) and every distribution below is computed from those bits alone, since
// the standard distributions differ between libraries. The same seed gives the same sequence.
// Copying a source copies its state, so a copy draws the numbers the original would draw next.
class RandomSource {
public:
    static constexpr uint32_t DEFAULT_SEED = 5489;

    explicit RandomSource(uint32_t seed = DEFAULT_SEED) : bits_(seed) {}

    // Starts the sequence of `seed` again.
    void seed(uint32_t seed) { bits_.seed(seed); }

    // 32 uniform bits; every other draw is built from these, one each.
    uint32_t next() { return static_cast<uint32_t>(bits_()); }
    // A uniform integer in [0, bound) from one draw (the high word of draw * bound); 0 without a draw
    // when the bound is not positive. Bounds above 2^32 are taken as 2^32.
    long below(long bound);
    // Uniform in [0, 1): one draw / 2^32.
    double unit();
    // Uniform in [low, high) from one draw; `low` when high <= low. The float form rounds the double
    // result, so it may reach `high`.
    double between(double low, double high);
    float between(float low, float high);

private:
    std::mt19937 bits_;
};

}  // namespace engine
