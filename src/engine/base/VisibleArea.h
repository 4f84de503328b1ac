#pragma once

#include "engine/base/DesignResolution.h"
#include "engine/base/Geometry.h"

namespace engine {

// The part of the design space the window shows, for code that places things and needs nothing else of
// the Director: its size in design units and the design point at its lower-left corner. The Director
// publishes it whenever the frame or the design resolution changes, before any node hears of the
// resize; until then it is what a default DesignResolution shows. Main thread only.
Size visibleSize();
Vec2 visibleOrigin();

// The Director's side: makes `resolution`'s visible area the one the functions above give.
void publishVisibleArea(const DesignResolution& resolution);

}  // namespace engine
