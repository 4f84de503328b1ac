#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A busy underwater test scene showing every drawable kind: seabed layers, a dozen sharks with child
// sprites (tinted, flipped, turned, faded), a 100-segment drawing trail, outlined and shadowed labels,
// a radial countdown, a menu with an image item and a toggle, a button and the tutorial scene document
// with its timeline. Pictures come from the "iphonehd" resource directory.
Ref<Scene> createDemoScene();

}  // namespace engine
