/*
 * Sizes a node to visibleSize() until a caller picks a size.
 */
#include "engine/scene/Layer.h"

#include "engine/base/VisibleArea.h"

namespace engine {

Ref<Layer> Layer::create() {
    return makeInitialized(new Layer);
}

bool Layer::init() {
    followsVisibleSize_ = true;
    // Called on Node directly: the override here would clear followsVisibleSize_.
    Node::setContentSize(visibleSize());
    return Node::init();
}

void Layer::setContentSize(Size size) {
    followsVisibleSize_ = false;
    Node::setContentSize(size);
}

void Layer::onResize() {
    if (followsVisibleSize_)
        Node::setContentSize(visibleSize());
    Node::onResize();
}

}  // namespace engine
