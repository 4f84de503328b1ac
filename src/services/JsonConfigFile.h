#pragma once

#include <optional>
#include <rapidjson/document.h>
#include <string>

namespace com::kolta {

// Reads `fileName` in the data directory as one JSON object. A missing file gives nullopt silently; a file
// that is not a JSON object gives nullopt and one log line naming the file (never its contents, which may
// hold secrets).
std::optional<rapidjson::Document> readDataDirJsonObject(const std::string& fileName);

// The string member `key` of `object`, if it is one.
std::optional<std::string> stringMember(const rapidjson::Value& object, const char* key);

// The environment variable `name`, if set and not empty.
std::optional<std::string> environmentValue(const char* name);

}  // namespace com::kolta
