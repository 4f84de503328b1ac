#pragma once

#include <string>

namespace com::kolta {

// The game's analytics calls; each forwards at once to the analytics service.
class GAHelper {
public:
    static void init();
    static void startSession();
    static void logScreen(std::string name);
    static void logEvent(std::string category, std::string action, std::string label, int value);
    // A tracked button: logEvent("ui_action", "button_click", label, value). The game always passes 0.
    static void logButtonEvent(std::string label, int value);
};

}  // namespace com::kolta
