/*
 * Fills the layer's content size with an untextured rectangle, keeping its colour as the node's
 * own colour and opacity instead of in a field here.
 */
#include "engine/render/nodes/LayerColor.h"

#include "engine/render/nodes/DrawHelpers.h"

namespace engine {

Ref<LayerColor> LayerColor::create(Color4B color) {
    return makeInitialized(new LayerColor, color);
}

Ref<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    return makeInitialized(new LayerColor, color, width, height);
}

bool LayerColor::init(Color4B color) {
    if (!Layer::init())
        return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool LayerColor::init(Color4B color, float width, float height) {
    if (!init(color))
        return false;
    // Set after the base initialisation, so that the fixed size replaces whatever size that step
    // left.
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    const Size size = getContentSize();
    // A null texture makes this a plain fill; the texture range {0, 0} to {1, 1} is then unused.
    drawTexturedRect(renderer, nullptr, world, Rect({0, 0}, size), {0, 0}, {1, 1}, false, false, state);
}

}  // namespace engine
