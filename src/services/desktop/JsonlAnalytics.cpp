#include "services/desktop/JsonlAnalytics.h"

#include "engine/base/AppendFile.h"
#include "engine/base/DataDir.h"
#include "engine/base/Log.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace com::kolta {
namespace {

// The file is rotated once it would pass this size (one older file is kept as "<name>.1").
constexpr size_t MAX_FILE_BYTES = 256 * 1024;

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

void JsonlAnalytics::reportOnce(const std::string& problem) {
    if (!failureReported_)
        engine::logWarning("analytics: " + problem + "; records are dropped");
    failureReported_ = true;
}

void JsonlAnalytics::appendLine(const std::string& line) {
    // Opened per record so that every line is on disk at once and a changed data directory is followed.
    const std::string path = filePath();
    engine::AppendFile file(path);
    if (!file.makeRoomFor(line.size() + 1, MAX_FILE_BYTES)) {
        reportOnce(file.problem());
        return;
    }
    if (!file.leavesRoomForProgress(line.size() + 1)) {
        reportOnce("the disk holding " + path +
                   " is nearly full; the space is left to the player's progress");
        return;
    }
    // A record cut by a full disk or a crash is ended first, so that this one starts on a line of its own.
    const std::string text = (file.endsWithNewline() ? "" : "\n") + line + "\n";
    if (!file.append(text))
        reportOnce("cannot write " + path);
}

}  // namespace com::kolta
