/*
 * Checks the loading and saving of PNG files against pixel values known beforehand. Loading is
 * tried on a gradient written by AssetDirectory and on tiny files that writeLayoutPNG puts
 * together byte by byte, which gives control over colour type and palette transparency. For these,
 * crc32, bigEndian and chunk supply the framing, and the test reads the finished file back through
 * loadImageFile. Saving is tested for what it must refuse. Each test takes its file paths from an
 * AssetDirectory of its own.
 */
#include "AssetDirectory.h"
#include "engine/base/Log.h"
#include "engine/scene/ImageFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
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
    // Column 4 gives red 40 and row 2 gives green 20, so swapped axes or a wrong row length would
    // show here, which the origin alone could not reveal.
    EXPECT_EQ(image->at(4, 2), (Color4B{40, 20, 7, 255}));
    EXPECT_EQ(image->at(0, 0), (Color4B{0, 0, 7, 255}));
}

// PNG colour types.
constexpr uint8_t GREY = 0, RGB = 2, PALETTE = 3, RGBA = 6;

// The CRC that PNG chunks carry, worked out one bit at a time without a table. The register starts
// as all ones and is inverted at the end, as the format requires.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        // The cast keeps a byte above 127 from being sign-extended, which would also flip the
        // upper 24 bits.
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string bigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The length counts the data alone, while the CRC covers type and data. Empty data is valid and
// gives a 12-byte chunk.
std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// Writes a 3x2 PNG of colour type `colourType` whose pixels are `colours` (a palette file: the colours
// are its entries in order, `transparentIndex` (if any) the transparent one). The pixel data is one
// stored (uncompressed) deflate block.
std::string writeLayoutPNG(const std::filesystem::path& path, uint8_t colourType,
                           const std::vector<Color4B>& colours, int transparentIndex) {
    const int channels = colourType == RGBA ? 4 : colourType == RGB ? 3 : 1;
    std::string raw;
    for (int y = 0; y < 2; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < 3; ++x) {
            const Color4B& c = colours[static_cast<size_t>(y * 3 + x)];
            const char rgba[] = {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                                 static_cast<char>(c.a)};
            // A palette pixel stores its index, so the pixel at x 1, y 1 is the byte 4. RGB takes
            // the first three bytes of rgba and so drops the alpha.
            raw += channels == 1 ? std::string(1, static_cast<char>(colourType == PALETTE ? y * 3 + x : c.r))
                                 : std::string(rgba, static_cast<size_t>(channels));
        }
    }
    // Adler-32 over the uncompressed bytes, filter bytes included. Both sums stay below 65521, so
    // each fits one half of the 32-bit trailer.
    uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    const auto length = static_cast<uint16_t>(raw.size());
    // Two zlib header bytes, then a byte marking a final stored block, then the length and its
    // complement, low byte first. An RGBA file has 2 * (1 + 3 * 4) = 26 raw bytes, giving 1A 00 E5
    // FF.
    const std::string zlib = std::string("\x78\x01\x01", 3) + static_cast<char>(length & 0xff) +
                             static_cast<char>(length >> 8) + static_cast<char>(~length & 0xff) +
                             static_cast<char>((~length >> 8) & 0xff) + raw + bigEndian((b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    // Width 3, height 2, 8 bits a channel, then the colour type and zeros for compression, filter
    // and interlace.
    png +=
        chunk("IHDR", bigEndian(3) + bigEndian(2) + std::string{8, static_cast<char>(colourType), 0, 0, 0});
    if (colourType == PALETTE) {
        std::string palette, alpha;
        for (size_t i = 0; i < colours.size(); ++i) {
            palette += std::string{static_cast<char>(colours[i].r), static_cast<char>(colours[i].g),
                                   static_cast<char>(colours[i].b)};
            alpha += static_cast<char>(static_cast<int>(i) == transparentIndex ? 0 : 255);
        }
        png += chunk("PLTE", palette);
        // The alpha table must follow the palette and precede the pixel data. Index -1 leaves it
        // out, so the whole palette is opaque.
        if (transparentIndex >= 0)
            png += chunk("tRNS", alpha);
    }
    png += chunk("IDAT", zlib) + chunk("IEND", "");
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << png;
    return path.string();
}

TEST(ImageFileTest, EveryLayoutLoadsAsRgbaWithStraightAlpha) {
    testing::AssetDirectory assets;
    const std::vector<Color4B> colours = {{255, 0, 0, 255},  {0, 200, 0, 128}, {0, 0, 90, 0},
                                          {10, 20, 30, 255}, {1, 2, 3, 4},     {250, 251, 252, 253}};
    struct Case {
        const char* name;
        uint8_t colourType;
        int transparentIndex;
        bool keepsAlpha;  // else every pixel is opaque but the transparent palette entry
        bool grey;        // the red channel alone, as grey
    };
    const Case cases[] = {{"rgba", RGBA, -1, true, false},
                          {"rgb", RGB, -1, false, false},
                          {"palette", PALETTE, -1, false, false},
                          {"palette with a transparent colour", PALETTE, 2, false, false},
                          {"grey", GREY, -1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = writeLayoutPNG(assets.root() / (std::string(c.name) + ".png"), c.colourType,
                                                colours, c.transparentIndex);
        const std::optional<RgbaImage> image = loadImageFile(path);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 3);
        ASSERT_EQ(image->height, 2);
        ASSERT_EQ(image->pixels.size(), 3u * 2u * 4u);
        for (int i = 0; i < 6; ++i) {
            Color4B expected = colours[static_cast<size_t>(i)];
            // An index of -1 matches no pixel, so a file without a transparent entry is expected
            // fully opaque.
            if (!c.keepsAlpha)
                expected.a = i == c.transparentIndex ? 0 : 255;
            if (c.grey)
                expected = {expected.r, expected.r, expected.r, 255};
            const Color4B got = image->at(i % 3, i / 3);
            EXPECT_EQ(got.a, expected.a) << i;
            // The colour under a fully transparent pixel is left open; only its alpha of 0 is
            // required.
            if (expected.a != 0) {
                EXPECT_EQ(got, expected) << i;
            }
        }
    }
}

TEST(ImageFileTest, PixelsThatDoNotMatchTheSizeAreRefusedWithOneLogLine) {
    testing::AssetDirectory assets;
    struct Case {
        const char* name;
        int width, height;
        size_t bytes;
    };
    // A 4x4 image needs 64 bytes, so the first two cases have 63 and 68. In the last, 0 bytes do
    // match 0 * 4 * 4, so the zero width itself must be refused.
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
        ScopedLogCapture capture;
        EXPECT_FALSE(savePNG(image, path));
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

}  // namespace
}  // namespace engine
