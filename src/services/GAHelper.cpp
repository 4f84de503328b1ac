/*
 * Passes analytics calls on to the service, reading the analytics hold afresh on each screen or
 * event. Session setup goes through whether or not the hold is set.
 */
#include "services/GAHelper.h"

#include <utility>

namespace com::kolta {

void GAHelper::init() {
    services_.analytics->init();
}

void GAHelper::startSession() {
    services_.analytics->startSession();
}

void GAHelper::logScreen(std::string name) {
    if (services_.holds.analytics)
        return;
    services_.analytics->logScreen(std::move(name));
}

void GAHelper::logEvent(std::string category, std::string action, std::string label, int value) {
    if (services_.holds.analytics)
        return;
    services_.analytics->logEvent(std::move(category), std::move(action), std::move(label), value);
}

void GAHelper::logButtonEvent(std::string label, int value) {
    // Goes through logEvent so that the analytics hold covers button clicks too.
    logEvent("ui_action", "button_click", std::move(label), value);
}

}  // namespace com::kolta
