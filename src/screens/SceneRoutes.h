#pragma once

#include "context/SceneRoutes.h"

namespace com::kolta::deepfin {

// The routes of the application's context, for the screens not yet handed a context; empty until the
// start-up sets them.
SceneRoutes& sceneRoutes();

}  // namespace com::kolta::deepfin
