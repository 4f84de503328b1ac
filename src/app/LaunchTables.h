#pragma once

#include "app/AppHelper.h"

#include <string>
#include <vector>

namespace com::kolta {

// The tables the launch sequence hands to AppHelper: which screen ratios the 640x1136 design size serves,
// and the resource directories for each ratio.
DesignSizeTable launchDesignSizeTable();
ResourceDirectoryTable launchResourceDirectoryTable();

// The sounds preloaded at launch, in preload order (effects first, then the three music tracks).
struct LaunchSound {
    std::string path;
    bool music;
};
const std::vector<LaunchSound>& launchSounds();

}  // namespace com::kolta
