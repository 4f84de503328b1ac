/*
 * Holds the one SceneRoutes, built empty on the first call.
 */
#include "screens/SceneRoutes.h"

namespace com::kolta::deepfin {

SceneRoutes& sceneRoutes() {
    static SceneRoutes routes;
    return routes;
}

}  // namespace com::kolta::deepfin
