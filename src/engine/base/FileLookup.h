#pragma once

#include <cstdint>
#include <map>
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
    // One per process, on purpose: the game has one asset tree, and its search paths follow the one
    // display's density.
    static FileLookup& instance();

    void setResourceRoot(std::string root);
    const std::string& resourceRoot() const { return root_; }
    void setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Changes whenever the root, the search paths or the directory scales and limit do, so that caches of
    // looked-up names can tell when their answers may be stale.
    uint64_t generation() const { return generation_; }

    // Pictures drawn for denser screens live in directories of their own. A directory's scale is how many
    // pixels of its pictures make one design unit (1 unless set here). Lookups skip the search paths whose
    // scale is above the limit (1 until set), so a screen that shows about one pixel per unit loads the
    // lighter pictures and a denser one finds the sharper copies first.
    void setDirectoryScale(const std::string& directory, float scale);
    void setScaleLimit(float limit);
    float scaleLimit() const { return scaleLimit_; }
    // The scale of the directory a path found by fullPath lies in; 1 outside every scaled directory.
    float scaleOfPath(const std::string& path) const;

    // Path of the first existing regular file for `name`; empty when there is none.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Whole file contents; nullopt when the file is missing, cannot be read or holds more than
    // MAX_ASSET_FILE_BYTES (which logs one line).
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // The names of the regular files directly inside the search paths (within the scale limit) and the root
    // whose names end in `extension` (e.g. ".png"), each once, sorted; a name found in several places is one
    // asset.
    std::vector<std::string> namesWithExtension(const std::string& extension) const;

private:
    FileLookup();

    std::string root_;
    std::vector<std::string> searchPaths_;
    uint64_t generation_ = 0;
    std::map<std::string, float> directoryScales_;
    float scaleLimit_ = 1;

    float scaleOfDirectory(const std::string& directory) const;
    // The search paths lookups visit now (those within the scale limit), rooted.
    std::vector<std::string> activeDirectories() const;
};

}  // namespace engine
