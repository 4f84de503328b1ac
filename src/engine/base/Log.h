#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Receives every log line; the default writes "[deepfin] LEVEL message" to stderr.
using LogSink = std::function<void(LogLevel, const std::string&)>;

// One line per call. Messages are plain text without a trailing newline.
void log(LogLevel level, const std::string& message);
void logDebug(const std::string& message);
void logInfo(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Replaces the sink; a null sink restores the stderr writer.
void setLogSink(LogSink sink);

// Upper-case name of a level as it appears in a line ("DEBUG", "INFO", "WARNING", "ERROR").
const char* logLevelName(LogLevel level);

// Test helper: collects every line logged during its lifetime (formatted "LEVEL message")
// and puts the previous sink back when destroyed.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    LogSink previous_;
    std::vector<std::string> lines_;
};

}  // namespace engine
