#include "engine/scene/DecodeQueue.h"

namespace engine {

// The page's build has no threads: pictures are decoded on the main thread, as they are asked for.
unsigned decodeThreadCount() {
    return 0;
}

}  // namespace engine
