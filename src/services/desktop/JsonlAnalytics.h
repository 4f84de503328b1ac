#pragma once

#include "services/Analytics.h"

#include <string>

namespace com::kolta {

// Analytics on the desktop: one JSON object per line appended to "analytics.jsonl" in the data directory,
// written and flushed at each call:
//   {"type":"session","action":"start"}
//   {"type":"screen","name":"MenuScene"}
//   {"type":"event","category":"ui_action","action":"button_click","label":"MenuScene:play","value":0}
// init() only writes a log line. A file that cannot be opened is logged once; the records are dropped.
class JsonlAnalytics : public AnalyticsService {
public:
    static std::string filePath();

    void init() override;
    void startSession() override;
    void logScreen(const std::string& name) override;
    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int value) override;

private:
    void appendLine(const std::string& line);

    bool failureReported_ = false;
};

}  // namespace com::kolta
