/*
 * Runs the game executable through the shell and turns what it leaves behind into values a test
 * can compare. launchIn() collects the exit status and both output streams in a Launch, whose
 * methods parse that text, while the fixture's other readers take files from the data directory.
 * Bad JSON raises no error here, so callers check the result with IsObject().
 */
#include "LaunchFixture.h"

#include "TextFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace deepfin_e2e {
namespace {

// HasMember() goes first because RapidJSON's operator[] asserts on a missing name.
std::string stringMember(const rapidjson::Value& record, const char* name) {
    return record.HasMember(name) && record[name].IsString() ? record[name].GetString() : "";
}

}  // namespace

rapidjson::Document Launch::summary() const {
    rapidjson::Document document;
    const std::vector<std::string> printed = splitLines(out);
    // The summary is the last line printed; with no output the empty text gives a document that is
    // not an object.
    document.Parse(printed.empty() ? "" : printed.back().c_str());
    return document;
}

std::vector<std::string> Launch::logLines(const std::string& level) const {
    std::vector<std::string> found;
    for (const std::string& line : splitLines(err))
        if (line.find("] " + level + " ") != std::string::npos)
            found.push_back(line);
    return found;
}

Launch LaunchFixture::launchIn(const std::string& dataDir, const std::string& arguments) {
    // The number gives each launch its own output files, even when several share a data directory.
    const std::string stem = dir.file("launch" + std::to_string(++launches));
    // Unsetting these variables keeps the caller's display and data directory away from the game.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u DEEPFIN_DATA_DIR " +
                                std::string(DEEPFIN_EXECUTABLE) + " --headless --data-dir " +
                                dir.file(dataDir) + " " + arguments + " >" + stem + ".out 2>" + stem + ".err";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readTextFile(stem + ".out"), readTextFile(stem + ".err")};
}

std::vector<std::string> LaunchFixture::analyticsTrail(const std::string& dataDir) const {
    std::vector<std::string> trail;
    for (const std::string& line : splitLines(readTextFile(dir.file(dataDir + "/analytics.jsonl")))) {
        rapidjson::Document record;
        record.Parse(line.c_str());
        // Lines that are not JSON objects are skipped.
        if (!record.IsObject())
            continue;
        const std::string type = stringMember(record, "type");
        if (type == "screen")
            trail.push_back(stringMember(record, "name"));
        else if (type == "event" && stringMember(record, "action") == "button_click")
            trail.push_back(stringMember(record, "label"));
    }
    return trail;
}

rapidjson::Document LaunchFixture::settings() const {
    rapidjson::Document document;
    document.Parse(readTextFile(dir.file("data/settings.json")).c_str());
    return document;
}

std::vector<int> intList(const rapidjson::Value& array) {
    std::vector<int> values;
    if (array.IsArray())
        for (const auto& item : array.GetArray())
            values.push_back(item.GetInt());
    return values;
}

int maxOf(const std::vector<int>& values) {
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace deepfin_e2e
