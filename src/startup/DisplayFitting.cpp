#include "startup/DisplayFitting.h"

#include "app/AppHelper.h"
#include "app/LaunchTables.h"
#include "engine/platform/Director.h"
#include "screens/TurnDeviceScene.h"

namespace com::kolta::deepfin {

void fitDisplayToFrame() {
    // The resource directories stay as the launch chose them: the pictures already loaded came from
    // there, and a mix of directories within one run would show mismatched art.
    AppHelper::setDesignResolutionSizesWithAspectRatios(launchDesignSizeTable());
    TurnDeviceScene::followFrame();
}

void installDisplayFitting() {
    engine::Director::instance().setResizeHandler(&fitDisplayToFrame);
    fitDisplayToFrame();
}

}  // namespace com::kolta::deepfin
