#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A full-screen grouping node: its content size is the visible size, kept equal to it on every resize
// until an explicit setContentSize fixes it; its anchor point is the bottom-left corner.
class Layer : public Node {
public:
    static Ref<Layer> create();
    bool init() override;
    // An explicit size: the layer keeps it through resizes.
    void setContentSize(Size size) override;
    void onResize() override;

private:
    bool followsVisibleSize_ = true;
};

}  // namespace engine
