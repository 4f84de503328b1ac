/*
 * Holds the fixed table of symbol waypoints and looks symbols up in it by exact, case-sensitive
 * name.
 */
#include "gesture/SymbolShapes.h"

#include <algorithm>

namespace com::kolta {

const std::vector<SymbolShape>& symbolShapes() {
    // Built once, on the first call. The order matters beyond this table: stroke sets and
    // templates derive their seeds from a symbol's position, so reordering gives symbols different
    // strokes.
    static const std::vector<SymbolShape> shapes = {
        {"V", {{0, 1}, {0.5, 0}, {1, 1}}, false},
        {"W", {{0, 1}, {0.25, 0}, {0.5, 0.75}, {0.75, 0}, {1, 1}}, false},
        {"M", {{0, 0}, {0.25, 1}, {0.5, 0.25}, {0.75, 1}, {1, 0}}, false},
        {"Backslash", {{0, 1}, {1, 0}}, false},
        {"Caret", {{0, 0}, {0.5, 1}, {1, 0}}, false},
        {"Custom1", {{0.75, 1}, {0.15, 0.45}, {0.85, 0.55}, {0.25, 0}}, false},
        {"PigTail2", {{0, 0.9}, {0.64, 0.3}, {0.49, 0}, {0.33, 0.3}, {0.4, 0.66}, {0.64, 1}, {1, 0.9}}, true},
        {"PigTail",
         {{0, 0.1}, {0.64, 0.7}, {0.49, 1.0}, {0.33, 0.7}, {0.4, 0.34}, {0.64, 0.0}, {1, 0.1}},
         true},
        {"Ziczac1", {{0, 1}, {1, 1}, {0, 0}, {1, 0}}, false},
        {"Ziczac2", {{1, 1}, {0, 1}, {1, 0}, {0, 0}}, false},
    };
    return shapes;
}

const SymbolShape* findSymbolShape(const std::string& name) {
    const std::vector<SymbolShape>& shapes = symbolShapes();
    const auto found =
        std::find_if(shapes.begin(), shapes.end(), [&](const SymbolShape& s) { return s.name == name; });
    // Points into the static table, so callers can keep it and must not free it.
    return found == shapes.end() ? nullptr : &*found;
}

}  // namespace com::kolta
