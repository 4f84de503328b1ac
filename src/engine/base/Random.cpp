/*
 * Keeps one process-wide generator, so reseeding affects every later draw from it.
 */
#include "engine/base/Random.h"

namespace engine {

std::mt19937& randomEngine() {
    static std::mt19937 engine;
    return engine;
}

void seedRandomEngine(uint32_t seed) {
    randomEngine().seed(seed);
}

}  // namespace engine
