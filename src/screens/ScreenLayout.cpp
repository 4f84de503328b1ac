/*
 * Fits a picture to the visible area by scaling each axis on its own, so its proportions give way
 * rather than its coverage.
 */
#include "screens/ScreenLayout.h"

#include "engine/base/VisibleArea.h"

namespace com::kolta::deepfin {
namespace {

constexpr float DESIGN_WIDTH = 1136.0f;
constexpr float DESIGN_HEIGHT = 640.0f;

}  // namespace

engine::Vec2 visibleAreaScale() {
    const engine::Size visible = engine::visibleSize();
    // A visible area of 1136x768, for example, gives (1, 1.2).
    return {visible.width / DESIGN_WIDTH, visible.height / DESIGN_HEIGHT};
}

void fillVisibleArea(engine::Node& node) {
    const engine::Size visible = engine::visibleSize();
    const engine::Vec2 origin = engine::visibleOrigin();
    // The origin is added because the visible area need not start at (0, 0).
    node.setPosition(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    const engine::Vec2 scale = visibleAreaScale();
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

}  // namespace com::kolta::deepfin
