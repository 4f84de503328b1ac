/*
 * Picks the directory for the player's files and creates it on demand. dataDirectory works the
 * choice out afresh at each call, from the override when one is set, else from the environment, so
 * a later setDataDirectory or a changed variable counts from the next call on.
 */
#include "engine/base/DataDir.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string& overrideDirectory() {
    static std::string directory;
    return directory;
}

std::string fromEnvironment() {
    // An unset variable and an empty one both come back empty, so either falls through to the next
    // choice.
    auto env = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    if (std::string dir = env("DEEPFIN_DATA_DIR"); !dir.empty())
        return dir;
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty())
        return xdg + "/deepfin";
    if (std::string home = env("HOME"); !home.empty())
        return home + "/.local/share/deepfin";
    // Without HOME there is no per-user place; the working directory is the last safe choice.
    return "deepfin-data";
}

void ensureExists(const std::string& directory) {
    // Remembers just the latest directory that failed, because dataDirectory comes through here at
    // each call: failures for A, A, B log A once and B once.
    static std::string lastFailure;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error && directory != lastFailure) {
        lastFailure = directory;
        logError("cannot create data directory " + directory + ": " + error.message());
    }
}

}  // namespace

std::string dataDirectory() {
    std::string directory = overrideDirectory().empty() ? fromEnvironment() : overrideDirectory();
    ensureExists(directory);
    return directory;
}

void setDataDirectory(std::string directory) {
    overrideDirectory() = std::move(directory);
}

}  // namespace engine
