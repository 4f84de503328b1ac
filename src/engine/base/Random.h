#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's shared Mersenne twister for cosmetic randomness. Default-seeded until
// seedRandomEngine is called; the same seed gives the same sequence.
std::mt19937& randomEngine();
void seedRandomEngine(uint32_t seed);

}  // namespace engine
