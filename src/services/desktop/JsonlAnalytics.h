#pragma once

#include "services/Analytics.h"

#include <string>

namespace com::kolta {

// Analytics on the desktop: one JSON object per line appended to "analytics.jsonl" in the data directory,
// written and flushed at each call:
//   {"type":"session","action":"start"}
//   {"type":"screen","name":"MenuScene"}
//   {"type":"event","category":"ui_action","action":"button_click","label":"MenuScene:play","value":0}
// init() only writes a log line. The file is bounded: past 256 KB it is rotated to "analytics.jsonl.1"
// (replacing the older one), and no record is written while less than 1 MB would stay free on its
// disk, so it never takes the space the player's progress needs. Each record starts on a line of its
// own, and one that cannot be written whole is removed again. A file that cannot be opened or
// written, or is not a regular file, is logged once; the records are then dropped.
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
    void reportOnce(const std::string& problem);

    bool failureReported_ = false;
};

}  // namespace com::kolta
