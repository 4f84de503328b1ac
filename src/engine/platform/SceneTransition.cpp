/*
 * Times the change from one scene to the next and draws the mix for the current moment. Frame time
 * adds up in elapsed_, progress turns it into a share from 0 to 1, and the fade or the slide
 * places both scenes by that share. Drawing leaves the timing untouched, so a frame can be drawn
 * again at the same progress.
 */
#include "engine/platform/SceneTransition.h"

#include "engine/base/FrameTiming.h"

#include <algorithm>

namespace engine {

namespace {

void drawScene(Scene* scene, Renderer& renderer, Vec2 offset) {
    if (!scene)
        return;
    AffineTransform shift;
    shift.tx = offset.x;
    shift.ty = offset.y;
    scene->visit(renderer, shift, DrawState{});
}

void drawOverlay(Renderer& renderer, Size visibleSize, Color3B color, float alpha) {
    // The clamp keeps the product within a byte before the cast, and the added 0.5 rounds: alpha
    // 0.5 gives 128.
    const Color4B c{color.r, color.g, color.b,
                    static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)};
    const Vertex quad[] = {{{0, 0}, c, {}},
                           {{visibleSize.width, 0}, c, {}},
                           {{visibleSize.width, visibleSize.height}, c, {}},
                           {{0, visibleSize.height}, c, {}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(nullptr, quad, 4, indices, 6);
}

}  // namespace

SceneTransition::SceneTransition(Ref<Scene> outgoing, Ref<Scene> incoming, Transition transition)
    : outgoing_(std::move(outgoing)), incoming_(std::move(incoming)), transition_(transition) {}

bool SceneTransition::advance(float dt) {
    elapsed_ += dt;
    // Summed float frame times can end a hair below the duration; without the tolerance the
    // transition would last one frame more.
    return elapsed_ + TIME_EPSILON >= transition_.duration;
}

float SceneTransition::progress() const {
    // A duration of 0 counts as finished, which also avoids the division by zero.
    return transition_.duration > 0 ? std::clamp(elapsed_ / transition_.duration, 0.0f, 1.0f) : 1.0f;
}

void SceneTransition::draw(Renderer& renderer, Size visibleSize) const {
    if (transition_.kind == Transition::Kind::SlideInFromTop) {
        drawSlide(renderer, visibleSize);
    } else {
        drawFade(renderer, visibleSize);
    }
}

void SceneTransition::drawFade(Renderer& renderer, Size visibleSize) const {
    const float p = progress();
    // The scenes swap at p = 0.5, where the overlay is opaque and hides the cut. With a duration
    // of 1, the overlay's alpha is 0.5 at both 0.25 and 0.75.
    if (p < 0.5f) {
        drawScene(outgoing_.get(), renderer, {});
        drawOverlay(renderer, visibleSize, transition_.color, p * 2.0f);
    } else {
        drawScene(incoming_.get(), renderer, {});
        drawOverlay(renderer, visibleSize, transition_.color, (1.0f - p) * 2.0f);
    }
}

void SceneTransition::drawSlide(Renderer& renderer, Size visibleSize) const {
    // The scenes stay exactly one height apart: at height 640 and progress 0.25 the old one sits
    // at -160 and the new one at 480.
    const float drop = visibleSize.height * progress();
    drawScene(outgoing_.get(), renderer, {0, -drop});
    drawScene(incoming_.get(), renderer, {0, visibleSize.height - drop});
}

}  // namespace engine
