/*
 * Shows part of a sprite's picture as a triangle fan that grows clockwise from the top. The
 * geometry is rebuilt from the current percentage and the sprite's current frame on each draw, in
 * vectors that are cleared but keep their memory. Changing the percentage therefore costs nothing
 * until the next draw.
 */
#include "engine/render/nodes/ProgressTimer.h"

#include "engine/render/nodes/DrawHelpers.h"
#include "engine/scene/FramePlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;

// Where the ray from the centre of `rect` at `angle` (radians clockwise from straight up) leaves it.
Vec2 boundaryPoint(const Rect& rect, float angle) {
    // The ray meets a vertical side after tx and a horizontal side after ty; the nearer one is
    // where it leaves. Straight up gives direction (0, 1), so tx is infinite and ty is half the
    // height. Sine and cosine are not both near zero, so the minimum stays finite.
    const Vec2 centre{rect.midX(), rect.midY()};
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const float halfW = rect.size.width * 0.5f;
    const float halfH = rect.size.height * 0.5f;
    const float tx = std::abs(direction.x) > 1e-6f ? halfW / std::abs(direction.x) : INFINITY;
    const float ty = std::abs(direction.y) > 1e-6f ? halfH / std::abs(direction.y) : INFINITY;
    return centre + direction * std::min(tx, ty);
}

}  // namespace

Ref<ProgressTimer> ProgressTimer::create(Ref<Sprite> sprite) {
    // Checked here because init() uses the sprite without testing it.
    if (!sprite)
        return nullptr;
    return makeInitialized(new ProgressTimer, std::move(sprite));
}

bool ProgressTimer::init(Ref<Sprite> sprite) {
    if (!Node::init())
        return false;
    sprite_ = std::move(sprite);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite_->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    SpriteFrame* frame = sprite_->getSpriteFrame();
    if (!frame || percentage_ <= 0)
        return;
    const FramePlacement placement = placeFrame(*frame);
    const Rect quad = placement.quad;
    const Color4B color = modulate(Color4B{}, state);
    auto vertexAt = [&](Vec2 p) { return Vertex{world.apply(p), color, placement.uvAt(p)}; };

    // A fan around the centre: 12 o'clock, each corner the sweep passes, then the sweep's end.
    const float sweep = percentage_ / 100.0f * TWO_PI;
    // Angle from straight up to the top-right corner: 45 degrees for a square, about 63 for a quad
    // twice as wide as high. The other three corners follow by symmetry, in clockwise order.
    const float cornerAngle = std::atan2(quad.size.width, quad.size.height);
    const float corners[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                              std::numbers::pi_v<float> + cornerAngle, TWO_PI - cornerAngle};
    vertices_.clear();
    indices_.clear();
    vertices_.push_back(vertexAt({quad.midX(), quad.midY()}));
    vertices_.push_back(vertexAt(boundaryPoint(quad, 0)));
    for (float corner : corners) {
        // A corner exactly at the sweep is left out, since the end point added below is the same
        // point. For a square at 25 percent the sweep is 90 degrees: centre, top, the 45-degree
        // corner and the middle of the right side, so two triangles.
        if (corner < sweep)
            vertices_.push_back(vertexAt(boundaryPoint(quad, corner)));
    }
    vertices_.push_back(vertexAt(boundaryPoint(quad, sweep)));
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    renderer.drawTriangles(frame->getTexture(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine
