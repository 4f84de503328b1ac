/*
 * Looks up optional settings in a JSON file or the environment, and gives nullopt for whatever is
 * absent or of the wrong kind, so callers can chain fallbacks.
 */
#include "services/JsonConfigFile.h"

#include "engine/base/DataDir.h"
#include "engine/base/FileLookup.h"
#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"

#include <cstdlib>

namespace com::kolta {

std::optional<rapidjson::Document> readDataDirJsonObject(const std::string& fileName) {
    const std::string path = engine::dataDirectory() + "/" + fileName;
    if (!engine::FileLookup::instance().exists(path))
        return std::nullopt;
    const std::optional<std::string> text = engine::FileLookup::instance().readText(path);
    rapidjson::Document document;
    // The order matters: unread text is never parsed, and IsObject is asked only after a clean
    // parse. A file holding [1] parses but is still rejected.
    if (!text || !engine::parseJson(*text, document).empty() || !document.IsObject()) {
        engine::logWarning(path + " is not a JSON object; ignored");
        return std::nullopt;
    }
    return document;
}

std::optional<std::string> stringMember(const rapidjson::Value& object, const char* key) {
    // FindMember requires `object` to be a JSON object, which readDataDirJsonObject has already
    // checked for its result.
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString())
        return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

}  // namespace com::kolta
