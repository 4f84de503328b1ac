#pragma once

#include "gesture/Point2D.h"

#include <string>
#include <vector>

namespace com::kolta {

// The look of one gesture symbol: waypoints in a unit box (x to the right, y up, 0..1) in the order a
// player naturally draws it. A smooth path is a curve through its waypoints, the others are straight
// segments between them.
struct SymbolShape {
    std::string name;
    DollarRecognizer::Path2D path;
    bool smooth = false;
};

// The ten symbols, in the order of GESTURE_TEMPLATES.
const std::vector<SymbolShape>& symbolShapes();
// The symbol of that name, or null.
const SymbolShape* findSymbolShape(const std::string& name);

}  // namespace com::kolta
