/*
 * Draws the Director's current scene into an offscreen target, either one supplied by the caller
 * or one made at the Director's frame size and optionally saved.
 */
#include "engine/platform/sdl/OffscreenHost.h"

#include "engine/platform/Director.h"

#include <cmath>

namespace engine {

void drawRunningScene(OffscreenTarget& target) {
    Director& director = Director::instance();
    const float unitsWide = director.getVisibleSize().width;
    // Pixels per design unit: a 568 pixel target showing 1136 units gets 0.5. The fallback of 1
    // avoids dividing by zero when the visible width is 0.
    const float scale = unitsWide > 0 ? static_cast<float>(target.width()) / unitsWide : 1;
    target.renderer().setView(director.getVisibleOrigin(), scale, target.height());
    director.drawFrame(target.renderer());
}

std::unique_ptr<OffscreenTarget> renderRunningScene() {
    const Size frame = Director::instance().getFrameSize();
    auto target = OffscreenTarget::create(static_cast<int>(std::lround(frame.width)),
                                          static_cast<int>(std::lround(frame.height)));
    if (target)
        drawRunningScene(*target);
    return target;
}

bool saveRunningSceneAsPNG(const std::string& path) {
    auto target = renderRunningScene();
    return target && target->savePNG(path);
}

}  // namespace engine
