// Every picture under the resource root decodes (headless) to a texture with a size.
#include "LaunchSearchPaths.h"
#include "engine/scene/Texture.h"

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

}  // namespace
}  // namespace com::kolta::deepfin::assettest
