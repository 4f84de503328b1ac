#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A rectangle of one colour filling its content size (anchor at the bottom-left corner). The colour's
// alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    // Of the visible size, following it through resizes.
    static Ref<LayerColor> create(Color4B color);
    // Of a fixed size.
    static Ref<LayerColor> create(Color4B color, float width, float height);

    bool init(Color4B color);
    bool init(Color4B color, float width, float height);
    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;
};

}  // namespace engine
