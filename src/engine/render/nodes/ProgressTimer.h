#pragma once

#include "engine/action/ProgressTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A radial reveal of a sprite's picture: the part swept clockwise from 12 o'clock, around the
// picture's centre, through `percentage` of a full turn (0 shows nothing, 100 the whole picture).
// The sprite is kept but not added to the tree; the timer draws its frame. Anchor point: the centre;
// content size: the sprite's.
class ProgressTimer : public Node, public ProgressTarget {
public:
    // Null when `sprite` is null.
    static Ref<ProgressTimer> create(Ref<Sprite> sprite);
    bool init(Ref<Sprite> sprite);

    // Clamped to 0..100.
    void setPercentage(float percent) override;
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    std::vector<Vertex> vertices_;  // reused every frame
    std::vector<int> indices_;
};

}  // namespace engine
