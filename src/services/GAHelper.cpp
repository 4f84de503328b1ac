/*
 * Passes each analytics call straight on to whatever analyticsService() returns at that moment, so
 * a newly installed service takes over from the next call. Button events go through logEvent with
 * a fixed category and action.
 */
#include "services/GAHelper.h"

#include "services/Analytics.h"

#include <utility>

namespace com::kolta {

void GAHelper::init() {
    analyticsService().init();
}

void GAHelper::startSession() {
    analyticsService().startSession();
}

void GAHelper::logScreen(std::string name) {
    analyticsService().logScreen(std::move(name));
}

void GAHelper::logEvent(std::string category, std::string action, std::string label, int value) {
    analyticsService().logEvent(std::move(category), std::move(action), std::move(label), value);
}

void GAHelper::logButtonEvent(std::string label, int value) {
    logEvent("ui_action", "button_click", std::move(label), value);
}

}  // namespace com::kolta
