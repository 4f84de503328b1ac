#include "engine/scenefile/SceneDocumentCache.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"

#include <map>
#include <optional>

namespace engine {
namespace {

// A missing name has no resolved path; the places it was looked for stand in, so the same name under
// other search paths or another root is a different entry.
std::string missingKey(const std::string& file) {
    const FileLookup& lookup = FileLookup::instance();
    std::string key = "missing:" + file + '\n' + lookup.resourceRoot();
    for (const std::string& dir : lookup.searchPaths())
        key += '\n' + dir;
    return key;
}

std::optional<SceneDocument> readDocument(const std::string& file, const std::string& path) {
    const auto text = path.empty() ? std::nullopt : FileLookup::instance().readText(path);
    if (!text) {
        logError("scene document not found: " + file + "; loaded as an empty node");
        return std::nullopt;
    }
    return parseSceneDocument(*text, file);
}

}  // namespace

const SceneDocument* cachedSceneDocument(const std::string& file) {
    // Entries never move (std::map), so the returned pointers stay valid.
    static std::map<std::string, std::optional<SceneDocument>> documents;
    const std::string path = FileLookup::instance().fullPath(file);
    auto [entry, added] = documents.try_emplace(path.empty() ? missingKey(file) : path);
    if (added)
        entry->second = readDocument(file, path);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
