#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    // The whole design width fills the frame width; the visible height follows the frame's aspect.
    FixedWidth = 4,
};

// Maps the window's pixels (frame) to design units under a resolution policy.
class DesignResolution {
public:
    void setFrameSize(Size pixels) { frame_ = pixels; }
    Size getFrameSize() const { return frame_; }
    void setDesignSize(Size design, ResolutionPolicy policy);
    Size getDesignSize() const { return design_; }
    ResolutionPolicy getPolicy() const { return policy_; }

    // Design units shown in the frame, and the design point at the frame's bottom-left corner.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design unit.
    float getScale() const;
    // A frame point (pixels, origin top-left, y down) in design coordinates (y up).
    Vec2 framePointToDesign(Vec2 pixelTopLeft) const;

private:
    Size frame_{1136, 640};
    Size design_{1136, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
};

}  // namespace engine
