#pragma once

#include "services/PlatformServices.h"

#include <string>

namespace com::kolta {

// The game's analytics calls; each forwards at once to the analytics service of `services` (the one
// set at the moment of the call), unless analytics are muted (see ServiceHold.h).
class GAHelper {
public:
    explicit GAHelper(PlatformServices& services) : services_(services) {}

    void init();
    void startSession();
    void logScreen(std::string name);
    void logEvent(std::string category, std::string action, std::string label, int value);
    // A tracked button: logEvent("ui_action", "button_click", label, value). The game always passes 0.
    void logButtonEvent(std::string label, int value);

private:
    PlatformServices& services_;
};

}  // namespace com::kolta
