#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds assets by name. A relative name is looked for in each search path in order, then in the
// resource root; an absolute name is used as it is. Search paths are directories relative to the
// resource root, or absolute. The default root is $DEEPFIN_RESOURCE_DIR, else the directory baked in
// at build time (DEEPFIN_RESOURCE_ROOT).
class FileLookup {
public:
    static FileLookup& instance();

    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return root_; }
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Changes whenever the root or the search paths do, so that caches of looked-up names can tell
    // when their answers may be stale.
    uint64_t generation() const { return generation_; }

    // Path of the first existing regular file for `name`; empty when there is none.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Whole file contents; nullopt when the file is missing, cannot be read or holds more than
    // MAX_ASSET_FILE_BYTES (which logs one line).
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // The names of the regular files directly inside the search paths and the root whose names end
    // in `extension` (e.g. ".png"), each once, sorted; a name found in several places is one asset.
    std::vector<std::string> namesWithExtension(const std::string& extension) const;

private:
    FileLookup();

    std::string root_;
    std::vector<std::string> searchPaths_;
    uint64_t generation_ = 0;
};

}  // namespace engine
