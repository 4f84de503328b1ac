#pragma once

#include "engine/base/Geometry.h"

#include <optional>

namespace engine {

// The relative layout a scene document gave a node: fractions of its parent's content size. Document
// nodes that have one are of a class that also derives from this (see WithRelativeLayout); relayout()
// reads it back.
struct RelativeLayout {
    virtual ~RelativeLayout() = default;

    std::optional<Vec2> relativePosition;
    std::optional<Size> relativeSize;
};

// A node kind carrying a RelativeLayout. Made with makeInitialized(new WithRelativeLayout<Kind>, ...),
// which runs Kind's own init.
template <typename Kind>
class WithRelativeLayout : public Kind, public RelativeLayout {};

}  // namespace engine
