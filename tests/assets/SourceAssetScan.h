#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {

// A string literal in a source file that names an asset.
struct AssetLiteral {
    std::string name;
    std::string file;
    int line = 0;
};

// The literals of C++ source text that name an asset file (ending in .png, .wav, .ttf, .plist or .csb).
// Comments are skipped. Left out: pieces of names built at run time (a literal next to a `+`), URLs, and
// text that only mentions an extension (an empty stem, or a stem ending in a space, as in a message).
std::vector<AssetLiteral> assetLiteralsInText(const std::string& text, const std::string& file);

// The same over every .h/.cpp file below each directory, in sorted path order.
std::vector<AssetLiteral> assetLiteralsInTrees(const std::vector<std::filesystem::path>& directories);

}  // namespace com::kolta::deepfin::assettest
