/*
 * Puts the engine's shared lookup, Director and frame cache into the state the game has after
 * launch, and lists the files under the resource root. The listing functions read the root
 * directly, so they work without that setup.
 */
#include "LaunchSearchPaths.h"

#include "app/AppHelper.h"
#include "app/LaunchTables.h"
#include "engine/base/FileLookup.h"
#include "engine/platform/Director.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace com::kolta::deepfin::assettest {

std::filesystem::path resourceRoot() {
    return DEEPFIN_RESOURCE_ROOT;
}

void useLaunchSearchPaths() {
    // The baked-in root, not $DEEPFIN_RESOURCE_DIR: the check is about the committed tree.
    engine::FileLookup::instance().setResourceRoot(resourceRoot().string());
    // The frame size is set before the launch table is applied, because the search paths are
    // chosen for that size.
    engine::Director::instance().setFrameSize({1136, 640});
    AppHelper::setDesignResolutionDirectories(launchResourceDirectoryTable());
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("animation.plist");
}

std::vector<std::filesystem::path> resourceFilesWithExtension(const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resourceRoot())) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directory iteration order is unspecified; sorting keeps failure output in the same order on
    // every machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::string resourceName(const std::filesystem::path& file) {
    return file.lexically_relative(resourceRoot()).generic_string();
}

}  // namespace com::kolta::deepfin::assettest
