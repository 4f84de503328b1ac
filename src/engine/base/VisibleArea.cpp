/*
 * Keeps one shared visible size and origin, read by the two getters and replaced together on
 * publishing; a default DesignResolution supplies the first values.
 */
#include "engine/base/VisibleArea.h"

namespace engine {
namespace {

struct Area {
    Size size;
    Vec2 origin;
};

Area& area() {
    static Area shown{DesignResolution{}.getVisibleSize(), DesignResolution{}.getVisibleOrigin()};
    return shown;
}

}  // namespace

Size visibleSize() {
    return area().size;
}

Vec2 visibleOrigin() {
    return area().origin;
}

void publishVisibleArea(const DesignResolution& resolution) {
    area() = {resolution.getVisibleSize(), resolution.getVisibleOrigin()};
}

}  // namespace engine
