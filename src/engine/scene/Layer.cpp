#include "engine/scene/Layer.h"

#include "engine/platform/Director.h"

namespace engine {

Ref<Layer> Layer::create() { return makeInitialized(new Layer); }

bool Layer::init() {
    setContentSize(Director::instance().getVisibleSize());
    return Node::init();
}

}  // namespace engine
