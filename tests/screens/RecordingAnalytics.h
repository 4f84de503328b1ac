#pragma once

#include "services/Analytics.h"

#include <functional>
#include <string>
#include <vector>

// Analytics that keeps every call as a line ("init", "session", "screen NAME", "event CATEGORY ACTION
// LABEL VALUE") in a journal the test owns, and runs `onScreen` (when set) as each screen is logged.
class RecordingAnalytics : public com::kolta::AnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<std::string>& journal) : journal_(journal) {}

    std::function<void(const std::string&)> onScreen;

    void init() override { journal_.push_back("analytics init"); }
    void startSession() override { journal_.push_back("analytics session"); }
    void logScreen(const std::string& name) override {
        journal_.push_back("screen " + name);
        if (onScreen)
            onScreen(name);
    }
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value) override {
        journal_.push_back("event " + category + " " + action + " " + label + " " + std::to_string(value));
    }

private:
    std::vector<std::string>& journal_;
};
