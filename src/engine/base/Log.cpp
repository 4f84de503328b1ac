#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

void writeToStderr(LogLevel level, const std::string& message) {
    std::fprintf(stderr, "[deepfin] %s %s\n", logLevelName(level), message.c_str());
}

LogSink& currentSink() {
    static LogSink sink = writeToStderr;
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

void logf(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string message;
    if (length > 0) {
        message.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(message.data(), message.size(), format, args);
        message.resize(static_cast<size_t>(length));
    }
    va_end(args);
    log(level, message);
}

void setLogSink(LogSink sink) {
    currentSink() = sink ? std::move(sink) : LogSink(writeToStderr);
}

ScopedLogCapture::ScopedLogCapture() : previous_(currentSink()) {
    setLogSink([this](LogLevel level, const std::string& message) {
        lines_.push_back(std::string(logLevelName(level)) + " " + message);
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    setLogSink(previous_);
}

}  // namespace engine
