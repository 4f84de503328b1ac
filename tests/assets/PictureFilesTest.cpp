// Every picture under the resource root decodes (headless) to a texture with a size.
#include "LaunchSearchPaths.h"
#include "engine/scene/Texture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace com::kolta::deepfin::assettest {
namespace {

TEST(PictureFilesTest, EveryPngDecodesToANonEmptyTexture) {
    const auto pictures = resourceFilesWithExtension(".png");
    ASSERT_FALSE(pictures.empty());
    for (const auto& file : pictures) {
        const auto texture = engine::Texture::createFromFile(file.string());
        ASSERT_NE(texture, nullptr) << resourceName(file) << " does not decode";
        EXPECT_GT(texture->getWidth(), 0) << resourceName(file);
        EXPECT_GT(texture->getHeight(), 0) << resourceName(file);
    }
}

// A picture of its own: a PNG that is not a sprite sheet's texture (those have their plist beside them and
// are packed per folder, so their sizes need not double).
bool singlePicture(const std::filesystem::path& file) {
    std::filesystem::path plist = file;
    plist.replace_extension(".plist");
    return file.extension() == ".png" && !std::filesystem::exists(plist);
}

size_t countPictures(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::count_if(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator(),
                                             [](const auto& entry) { return singlePicture(entry.path()); }));
}

// The double-density set (iphone6plus) holds every single plain picture (iphonehd) at exactly twice its
// size, and no other, so a dense screen finds each picture in the sharper form.
TEST(PictureFilesTest, TheDoubleDensitySetMatchesThePlainSetAtTwiceTheSize) {
    const std::filesystem::path plain = resourceRoot() / "iphonehd";
    const std::filesystem::path dense = resourceRoot() / "iphone6plus";
    size_t checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(plain)) {
        if (!singlePicture(entry.path()))
            continue;
        const std::string name = entry.path().filename().string();
        const auto small = engine::Texture::createFromFile(entry.path().string());
        const auto large = engine::Texture::createFromFile((dense / name).string());
        ASSERT_NE(small, nullptr) << name;
        ASSERT_NE(large, nullptr) << "iphone6plus/" << name << " is missing or broken";
        EXPECT_EQ(large->getWidth(), 2 * small->getWidth()) << name;
        EXPECT_EQ(large->getHeight(), 2 * small->getHeight()) << name;
        ++checked;
    }
    EXPECT_EQ(checked, countPictures(dense));
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
