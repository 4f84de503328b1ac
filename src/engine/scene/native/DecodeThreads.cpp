#include "engine/scene/DecodeQueue.h"

#include <algorithm>
#include <thread>

namespace engine {

// A few: the largest sheet is the longest single decode, so more workers than files of its size gain
// nothing, and the machine runs the window and the audio meanwhile.
unsigned decodeThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
}

}  // namespace engine
