#include "services/desktop/JsonlAnalytics.h"

#include "engine/base/DataDir.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace com::kolta {
namespace {

// Writes one record; `fill` adds the members after "type".
template <typename Fill>
std::string record(const char* type, Fill fill) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("type");
    writer.String(type);
    fill(writer);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

void stringMember(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key,
                  const std::string& value) {
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

}  // namespace

std::string JsonlAnalytics::filePath() {
    return engine::dataDirectory() + "/analytics.jsonl";
}

void JsonlAnalytics::init() {
    engine::logInfo("analytics: init, recording to " + filePath());
}

void JsonlAnalytics::startSession() {
    appendLine(record("session", [](auto& w) { stringMember(w, "action", "start"); }));
}

void JsonlAnalytics::logScreen(const std::string& name) {
    appendLine(record("screen", [&](auto& w) { stringMember(w, "name", name); }));
}

void JsonlAnalytics::logEvent(const std::string& category, const std::string& action,
                              const std::string& label, int value) {
    appendLine(record("event", [&](auto& w) {
        stringMember(w, "category", category);
        stringMember(w, "action", action);
        stringMember(w, "label", label);
        w.Key("value");
        w.Int(value);
    }));
}

void JsonlAnalytics::appendLine(const std::string& line) {
    // Opened per record so that every line is on disk at once and a changed data directory is followed.
    const std::string path = filePath();
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        if (!failureReported_)
            engine::logWarning("analytics: cannot open " + path + "; records are dropped");
        failureReported_ = true;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

}  // namespace com::kolta
