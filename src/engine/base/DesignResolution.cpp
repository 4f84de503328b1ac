#include "engine/base/DesignResolution.h"

namespace engine {

void DesignResolution::setDesignSize(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
}

float DesignResolution::getScale() const {
    return design_.width > 0 && frame_.width > 0 ? frame_.width / design_.width : 1.0f;
}

Size DesignResolution::getVisibleSize() const {
    return {design_.width, frame_.height / getScale()};
}

// The frame shows the design space from its bottom-left corner, so nothing is cut off below or left.
Vec2 DesignResolution::getVisibleOrigin() const {
    return {0, 0};
}

Vec2 DesignResolution::framePointToDesign(Vec2 pixelTopLeft) const {
    const float scale = getScale();
    return {pixelTopLeft.x / scale, (frame_.height - pixelTopLeft.y) / scale};
}

}  // namespace engine
