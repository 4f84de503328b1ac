#pragma once

#include "app/DesignConstants.h"

#include <map>
#include <string>
#include <vector>

namespace com::kolta {

// Screen size -> the aspect ratios it serves (each list visited in the order written).
using DesignSizeTable = std::map<ConstantRef<engine::Size>, std::vector<ConstantRef<Fraction>>>;
// Aspect ratio -> resource directories, in search order.
using ResourceDirectoryTable = std::map<ConstantRef<Fraction>, std::vector<std::string>>;

// Picks the design resolution and the resource directories from the Director's frame size. The screen
// ratio is the frame's width and height truncated to integers; a table ratio matches exactly when it
// equals that ratio in either orientation (cross products), otherwise the nearest ratio (in single
// precision, compared through reciprocals on a portrait screen) is used. Tables are visited in rank order.
// A frame is landscape unless it is taller than wide (a square frame is landscape).
// Both run at launch, after the frame size is known and before the first scene; the design resolution is
// picked again on every resize (see startup/DisplayFitting.h). They keep no state.
class AppHelper {
public:
    // Sets the design resolution to the size whose ratios match the screen, turned to landscape on a
    // landscape screen, with the fixed-width policy. The last exact match wins; without one, the first
    // size holding the nearest ratio. An empty table sets nothing.
    static void setDesignResolutionSizesWithAspectRatios(const DesignSizeTable& table);
    // Replaces FileLookup's search paths with the directories of the first exactly matching ratio, or
    // else of the first nearest one. An empty table sets nothing.
    static void setDesignResolutionDirectories(const ResourceDirectoryTable& table);
};

}  // namespace com::kolta
