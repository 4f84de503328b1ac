#pragma once

#include <memory>
#include <string>

namespace com::kolta {

// The analytics service the game reports to. Every call is fire-and-forget.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void init() = 0;
    virtual void startSession() = 0;
    virtual void logScreen(const std::string& name) = 0;
    virtual void logEvent(const std::string& category, const std::string& action, const std::string& label,
                          int value) = 0;
};

}  // namespace com::kolta
