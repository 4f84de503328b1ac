#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {

// Sets FileLookup up as the game's launch does on a 1136x640 screen: the resource root of the source
// tree, the Director's frame size 1136x640, and the search paths the launch tables choose for it
// (through AppHelper). Also loads the game's sprite sheet, as the launch does, so sheet frame names
// resolve. Call it in each fixture's SetUp.
void useLaunchSearchPaths();

// The resource root (the source tree's resources/ directory).
std::filesystem::path resourceRoot();

// Every regular file below the resource root with this extension (".png"), sorted by path.
std::vector<std::filesystem::path> resourceFilesWithExtension(const std::string& extension);

// The name as the game writes it: the path relative to the resource root, with '/' separators.
std::string resourceName(const std::filesystem::path& file);

}  // namespace com::kolta::deepfin::assettest
