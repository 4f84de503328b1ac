#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// Receives every log line. The default writes "[deepfin] LEVEL message" to stderr and, once
// openLogFile() succeeded, to the log file; it leaves out DEBUG lines unless setVerbose(true), and
// passes only the first few of a flood of alike warnings or errors, then a count (RepeatedLineFilter).
using LogSink = std::function<void(LogLevel, const std::string&)>;

// One line per call, from any thread (the sink runs under a lock). Messages are plain text without a
// trailing newline; a message longer than MAX_LOG_MESSAGE_BYTES is cut there.
inline constexpr size_t MAX_LOG_MESSAGE_BYTES = 4096;
void log(LogLevel level, const std::string& message);
void logDebug(const std::string& message);
void logInfo(const std::string& message);
void logWarning(const std::string& message);
void logError(const std::string& message);
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A mistake of the calling code, not bad data (a child added twice, a listener registered twice): one
// ERROR line, then a debug build stops there so the mistake is seen where it is made; a release build
// goes on as the caller's fallback says. Bad data uses logWarning or logError and always goes on.
void logProgrammerError(const std::string& message);

// Replaces the sink; a null sink restores the default writer.
void setLogSink(LogSink sink);

// Whether the default writer shows DEBUG lines (the --verbose option).
void setVerbose(bool verbose);

// The default writer's log file, kept in the data directory for bug reports: at most
// MAX_LOG_FILE_BYTES, then rotated once to "<path>.1". Returns an empty string when it is open, else
// why not (the lines then go to stderr only).
inline constexpr size_t MAX_LOG_FILE_BYTES = 256 * 1024;
std::string openLogFile(const std::string& path);
// Writes the counts of lines the default writer held back, then closes the log file (at exit).
void finishLog();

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
