#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Transition.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

// The timing and drawing of one scene transition; the Director does the life-cycle calls around it.
class SceneTransition {
public:
    SceneTransition(Ref<Scene> outgoing, Ref<Scene> incoming, Transition transition);

    // Adds frame time; true once the transition has lasted its duration (same rule as actions).
    bool advance(float dt);
    // 0 at the start, 1 at the end.
    float progress() const;

    const Transition& description() const { return transition_; }
    Scene* outgoing() const { return outgoing_.get(); }
    Scene* incoming() const { return incoming_.get(); }
    // Hands over the old scene so the Director can end it.
    Ref<Scene> releaseOutgoing() { return std::move(outgoing_); }

    void draw(Renderer& renderer, Size visibleSize) const;

private:
    void drawFade(Renderer& renderer, Size visibleSize) const;
    void drawSlide(Renderer& renderer, Size visibleSize) const;

    Ref<Scene> outgoing_;
    Ref<Scene> incoming_;
    Transition transition_;
    float elapsed_ = 0;
};

}  // namespace engine
