/*
 * Turns asset names into paths and reads the files behind them. Lookups rebuild the list of active
 * directories from the root, the search paths and the scale limit each time, so a changed setting
 * counts at once. The read methods go through fullPath and then readWhole, where an empty path
 * stands for "not found". Setters raise the generation, by which callers holding earlier answers
 * can notice the change.
 */
#include "engine/base/FileLookup.h"

#include "engine/base/FileRead.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path) {
    // With an error_code a missing or unreachable path gives false instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Logs a file that is too large but stays silent on other failures, which look to the caller like
// a missing file.
std::optional<std::string> readWhole(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    FileRead read = readRegularFile(path, MAX_ASSET_FILE_BYTES);
    if (read.status == FileRead::Status::TooLarge)
        logWarning(path + " " + read.problem + "; not read");
    if (!read.ok())
        return std::nullopt;
    return std::move(read.contents);
}

}  // namespace

FileLookup& FileLookup::instance() {
    static FileLookup lookup;
    return lookup;
}

FileLookup::FileLookup() {
    const char* fromEnv = std::getenv("DEEPFIN_RESOURCE_DIR");
    // A variable that is set but empty counts as unset, so the built-in root is used.
    root_ = (fromEnv && *fromEnv) ? fromEnv : DEEPFIN_RESOURCE_ROOT;
}

void FileLookup::setResourceRoot(std::string root) {
    root_ = std::move(root);
    // A new setter that affects lookups must raise this too, or cached answers would go on being
    // used. It rises even when the same value is set again.
    ++generation_;
}

void FileLookup::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_ = std::move(paths);
    ++generation_;
}

void FileLookup::setDirectoryScale(const std::string& directory, float scale) {
    // The key is compared as plain text, so the directory must be spelled as in setSearchPaths;
    // "hd" and "hd/" are different keys, and the unmatched one counts as scale 1.
    directoryScales_[directory] = scale;
    ++generation_;
}

void FileLookup::setScaleLimit(float limit) {
    scaleLimit_ = limit;
    ++generation_;
}

float FileLookup::scaleOfDirectory(const std::string& directory) const {
    const auto it = directoryScales_.find(directory);
    return it == directoryScales_.end() ? 1.0f : it->second;
}

// Keeps the order of the search paths. With "hd" at scale 2 listed before "sd" at scale 1, a limit
// of 1 gives just "sd", and a limit of 2 gives "hd", then "sd".
std::vector<std::string> FileLookup::activeDirectories() const {
    std::vector<std::string> dirs;
    const fs::path root(root_);
    for (const std::string& dir : searchPaths_) {
        // operator/ keeps an absolute search path as it is and roots a relative one.
        if (scaleOfDirectory(dir) <= scaleLimit_)
            dirs.push_back((root / fs::path(dir)).string());
    }
    return dirs;
}

float FileLookup::scaleOfPath(const std::string& path) const {
    const fs::path parent = fs::path(path).parent_path();
    for (const auto& [directory, scale] : directoryScales_) {
        // Joins root and directory as activeDirectories does, so that paths found under the
        // current root match. A path found before the root changed may match nothing and get 1.
        if (parent == fs::path(root_) / fs::path(directory))
            return scale;
    }
    return 1.0f;
}

std::string FileLookup::fullPath(const std::string& name) const {
    if (name.empty())
        return {};
    const fs::path asked(name);
    // An absolute name skips the search paths, the root and the scale limit; it either exists as
    // given or is not found.
    if (asked.is_absolute())
        return isRegularFile(asked) ? name : std::string();

    for (const std::string& dir : activeDirectories()) {
        // The name may hold subdirectories: "ui/a.png" is tried as "<dir>/ui/a.png".
        const fs::path candidate = fs::path(dir) / asked;
        if (isRegularFile(candidate))
            return candidate.string();
    }
    const fs::path inRoot = fs::path(root_) / asked;
    return isRegularFile(inRoot) ? inRoot.string() : std::string();
}

bool FileLookup::exists(const std::string& name) const {
    return !fullPath(name).empty();
}

std::optional<std::string> FileLookup::readText(const std::string& name) const {
    return readWhole(fullPath(name));
}

std::optional<std::vector<uint8_t>> FileLookup::readBytes(const std::string& name) const {
    std::optional<std::string> text = readWhole(fullPath(name));
    if (!text)
        return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::vector<std::string> FileLookup::namesWithExtension(const std::string& extension) const {
    // The set both sorts the names and drops the repeats from several directories.
    std::set<std::string> names;
    std::vector<std::string> dirs = activeDirectories();
    dirs.push_back(root_);
    for (const std::string& dir : dirs) {
        std::error_code error;
        // A directory that cannot be opened sets the error and is skipped, so a search path need
        // not exist.
        for (fs::directory_iterator it(fs::path(dir), error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            // The name must be longer than the extension, which leaves out a file called just
            // ".png".
            if (it->is_regular_file(error) && name.size() > extension.size() && name.ends_with(extension))
                names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace engine
