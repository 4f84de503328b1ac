#pragma once

#include "gesture/GeometricRecognizer.h"

#include <string>
#include <vector>

namespace com::kolta {

// The symbol names the game activates and sharks carry, in this order.
inline const std::vector<std::string> GESTURE_TEMPLATES = {
    "V", "W", "M", "Backslash", "Caret", "Custom1", "PigTail2", "PigTail", "Ziczac1", "Ziczac2"};

// The template file, looked up through the engine's resource search paths.
inline constexpr const char* GESTURE_TEMPLATE_FILE = "gesture_templates.json";

// The game's entry point to the template recognizer: loads the template file once, activates a
// list of names and names strokes. Main thread only.
class GestureRecognizer {
public:
    // The process-wide instance, built on the first call from GESTURE_TEMPLATE_FILE and never
    // destroyed; null only if it could not be allocated.
    static GestureRecognizer* getInstance();

    // Loads every template of `templateFile` (any name FileLookup resolves, or an absolute path).
    // The game uses getInstance(); tools and tests build their own from other files.
    explicit GestureRecognizer(const std::string& templateFile = GESTURE_TEMPLATE_FILE);

    // Adds the templates of a file { "templates": [ { "name": "V", "path": [[x, y], ...] }, ... ] }
    // in file order. A missing, unreadable or unparsable file, a non-object root or a "templates"
    // that is not an array logs one line and adds nothing; a template that is malformed or has fewer
    // than two distinct points logs one line and is skipped. No "templates" member: nothing, silently.
    void loadGestureTemplateFromFile(const std::string& path);

    void activateTemplates(const std::vector<std::string>& templateNames);

    // Names a stroke given in scene coordinates. Fewer than two points: ("Unknown", 1.0) without
    // matching. A stroke drawn left to right (first x below last x) is matched reversed, so every
    // stroke is compared starting at its right-hand end.
    DollarRecognizer::RecognitionResult recognize(DollarRecognizer::Path2D points);

private:
    DollarRecognizer::GeometricRecognizer recognizer;
};

}  // namespace com::kolta
