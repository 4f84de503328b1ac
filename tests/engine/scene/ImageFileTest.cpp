/*
 * Saves images as PNG and checks that a good one loads back unchanged and malformed ones are
 * refused. Files go into an AssetDirectory, which points file lookup at a temporary root for the
 * length of a test.
 */
#include "AssetDirectory.h"
#include "engine/base/Log.h"
#include "engine/scene/ImageFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ImageFileTest, SavedPixelsLoadBackUnchanged) {
    testing::AssetDirectory assets;
    const std::string path = assets.writeGradientPNG("gradient.png", 5, 3);
    const std::optional<RgbaImage> image = loadImageFile(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 5);
    ASSERT_EQ(image->height, 3);
    // The last pixel has unlike red and green, so swapped axes would show.
    EXPECT_EQ(image->at(4, 2), (Color4B{40, 20, 7, 255}));
    EXPECT_EQ(image->at(0, 0), (Color4B{0, 0, 7, 255}));
}

TEST(ImageFileTest, PixelsThatDoNotMatchTheSizeAreRefusedWithOneLogLine) {
    testing::AssetDirectory assets;
    struct Case {
        const char* name;
        int width, height;
        size_t bytes;
    };
    // A 4 x 4 image needs 64 bytes, so 63 and 68 do not match. With no width, 0 bytes do match,
    // and the empty size itself must be refused.
    const Case cases[] = {
        {"too few bytes", 4, 4, 4 * 4 * 4 - 1},
        {"too many bytes", 4, 4, 4 * 4 * 4 + 4},
        {"no width", 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbaImage image;
        image.width = c.width;
        image.height = c.height;
        image.pixels.resize(c.bytes);
        const std::string path = (assets.root() / "bad.png").string();
        // Made anew for each case, so the line count starts at zero.
        ScopedLogCapture capture;
        EXPECT_FALSE(savePNG(image, path));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace engine
