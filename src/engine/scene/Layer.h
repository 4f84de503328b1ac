#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen grouping node: its content size is the visible size at creation and its anchor point
// the bottom-left corner.
class Layer : public Node {
public:
    static Ref<Layer> create();
    bool init() override;
};

}  // namespace engine
