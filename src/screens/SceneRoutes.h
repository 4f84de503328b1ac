#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <functional>

namespace com::kolta::deepfin {

// Screens that the menu leads to but that are built in libraries above this one (the game scene links
// the screens library for its popups). The start-up fills each route with the screen's createScene;
// a button whose route is empty only reports its press.
struct SceneRoutes {
    std::function<engine::Ref<engine::Scene>()> game;
    std::function<engine::Ref<engine::Scene>()> shop;
};

// The process-wide routes; empty until the start-up sets them.
SceneRoutes& sceneRoutes();

}  // namespace com::kolta::deepfin
