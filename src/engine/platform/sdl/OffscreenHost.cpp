/*
 * Draws the Director's running scene into an offscreen target, which is either the caller's or one
 * made at the Director's output size, and can save the result as a PNG.
 */
#include "engine/platform/sdl/OffscreenHost.h"

#include "engine/platform/Director.h"

#include <cmath>

namespace engine {

void drawRunningScene(OffscreenTarget& target) {
    Director& director = Director::instance();
    const Size output(static_cast<float>(target.width()), static_cast<float>(target.height()));
    Director::FrameView view = director.getFrameView(output);
    if (!director.isFrameSizeHeld()) {
        // A target of another size than the frame shows the visible width across its own.
        const float unitsWide = director.getVisibleSize().width;
        // A visible width of 1136 units on a target 568 pixels wide gives 0.5 pixels per unit. The
        // fallback of 1 avoids dividing by a zero width.
        view.pixelsPerUnit = unitsWide > 0 ? output.width / unitsWide : 1;
    }
    target.renderer().setView(view.origin, view.pixelsPerUnit, target.height());
    director.drawFrame(target.renderer(), output);
}

std::unique_ptr<OffscreenTarget> renderRunningScene() {
    const Size frame = Director::instance().getOutputSize();
    // Rounds instead of truncating, so a size of 639.99 still makes 640 pixels.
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
