/*
 * Sends each message, from whatever thread, through one lock to a single replaceable sink. log()
 * limits the length and calls the sink; the default one drops DEBUG lines unless verbose, passes
 * warnings and errors through the repeat filter and writes what remains to stderr and the log
 * file. finishLog() belongs at the end of a run, because it writes the held-back counts and then
 * closes the file.
 */
#include "engine/base/Log.h"

#include "engine/base/LogFile.h"
#include "engine/base/RepeatedLineFilter.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

// Guards the sink and everything the default writer keeps.
std::recursive_mutex& logMutex() {
    // Recursive because ScopedLogCapture's constructor calls setLogSink() with the lock already
    // held, and a sink may itself log; a plain mutex would deadlock there.
    static std::recursive_mutex mutex;
    return mutex;
}

struct DefaultWriter {
    bool verbose = false;
    RepeatedLineFilter repeats;
    LogFile file;
};

DefaultWriter& defaultWriter() {
    static DefaultWriter writer;
    return writer;
}

void writeLine(LogLevel level, const std::string& message) {
    const std::string line = std::string("[deepfin] ") + logLevelName(level) + " " + message;
    std::fprintf(stderr, "%s\n", line.c_str());
    defaultWriter().file.writeLine(line);
}

void writeByDefault(LogLevel level, const std::string& message) {
    DefaultWriter& writer = defaultWriter();
    if (level == LogLevel::Debug && !writer.verbose)
        return;
    // Floods come from bad input, which warns; the program's own INFO and DEBUG lines (every stroke with
    // --verbose) all pass.
    std::string summary;
    // The short circuit keeps DEBUG and INFO lines out of the filter, so they are not counted and
    // leave `summary` empty.
    const bool shown = level < LogLevel::Warning || writer.repeats.admit(message, summary);
    if (shown)
        writeLine(level, message);
    // Tested apart from `shown`: a line that is held back can still be the one that makes a
    // summary due.
    if (!summary.empty())
        writeLine(LogLevel::Info, summary);
}

LogSink& currentSink() {
    static LogSink sink = writeByDefault;
    return sink;
}

}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}

void log(LogLevel level, const std::string& message) {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    if (message.size() > MAX_LOG_MESSAGE_BYTES) {
        currentSink()(level, message.substr(0, MAX_LOG_MESSAGE_BYTES) + " [cut]");
        return;
    }
    currentSink()(level, message);
}
void logDebug(const std::string& message) {
    log(LogLevel::Debug, message);
}
void logInfo(const std::string& message) {
    log(LogLevel::Info, message);
}
void logWarning(const std::string& message) {
    log(LogLevel::Warning, message);
}
void logError(const std::string& message) {
    log(LogLevel::Error, message);
}

void logProgrammerError(const std::string& message) {
    log(LogLevel::Error, message);
#ifndef NDEBUG
    std::fprintf(stderr, "[deepfin] stopping at a programmer error (debug build)\n");
    std::abort();
#endif
}

void logf(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Reading a va_list uses it up, so the measuring pass gets a copy and `args` stays fresh for
    // the writing pass.
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string message;
    if (length > 0) {
        // One extra byte for the terminating zero, dropped again below: "abc" gives length 3, a
        // buffer of 4, then a string of 3.
        message.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, args);
        message.resize(static_cast<size_t>(length));
    }
    va_end(args);
    log(level, message);
}

void setLogSink(LogSink sink) {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    currentSink() = sink ? std::move(sink) : LogSink(writeByDefault);
}

void setVerbose(bool verbose) {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    defaultWriter().verbose = verbose;
}

std::string openLogFile(const std::string& path) {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    return defaultWriter().file.open(path, MAX_LOG_FILE_BYTES);
}

void finishLog() {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    DefaultWriter& writer = defaultWriter();
    // Goes straight to writeLine(), past the filter and any replaced sink, while the file is still
    // open.
    for (const std::string& summary : writer.repeats.summaries())
        writeLine(LogLevel::Info, summary);
    writer.file.close();
}

ScopedLogCapture::ScopedLogCapture() {
    const std::lock_guard<std::recursive_mutex> lock(logMutex());
    previous_ = currentSink();
    setLogSink([this](LogLevel level, const std::string& message) {
        lines_.push_back(std::string(logLevelName(level)) + " " + message);
    });
}

// Restores the sink found at construction, so nested captures must end in reverse order.
ScopedLogCapture::~ScopedLogCapture() {
    setLogSink(previous_);
}

}  // namespace engine
