#pragma once

#include <string>

namespace deepfin_test {

// Writes a w×h RGBA PNG of one opaque colour (uncompressed deflate; enough for test fixtures).
bool writeSolidPng(const std::string& path, int width, int height, unsigned rgba);

// A temporary picture folder for the game-object tests. Every picture the objects name that the
// resource tree does not have yet is written here as a small solid PNG, so the tests run before and
// after the real art lands; the real pictures win because their folder comes first on the path.
class FallbackPictures {
public:
    FallbackPictures();
    ~FallbackPictures();
    FallbackPictures(const FallbackPictures&) = delete;
    FallbackPictures& operator=(const FallbackPictures&) = delete;

    const std::string& directory() const { return directory_; }

private:
    std::string directory_;
};

}  // namespace deepfin_test
