/*
 * Builds PNG files byte by byte and uses them to back up the pictures that engine::FileLookup
 * can't find. The constructor first searches "iphonehd" alone, writes a solid picture into a new
 * temporary folder for each listed name not found there, and then adds that folder to the end of
 * the search path. The destructor sets the path back to "iphonehd" and deletes the folder. Pixel
 * rows pass through zlibStored and then putChunk, which adds the length and checksum that a PNG
 * reader expects.
 */
#include "TestPictures.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/FileLookup.h"

namespace deepfin_test {

namespace {

// CRC-32 as PNG wants it, taken a byte at a time with the low bit first. The value is inverted on
// entry and again on return, so an earlier result can be passed as crc to carry on over more data.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the body only, while the checksum covers type and body. For IHDR the length is
// 13, the checksum runs over 17 bytes and the whole chunk takes 25. The type must supply at least
// four characters.
void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    putBigEndian(out, static_cast<uint32_t>(body.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putBigEndian(out, crc32(typed.data(), typed.size()));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& raw) {
    // Read as one big-endian number, the two header bytes must divide by 31: 0x7801 is 30721, or
    // 31 * 991.
    std::vector<uint8_t> out{0x78, 0x01};
    size_t offset = 0;
    // The body runs once even for empty input, because the stream needs at least one block marked
    // as last.
    do {
        // A stored block holds its length in 16 bits. A 300x150 picture has 150 * 1201 = 180150
        // raw bytes and so becomes blocks of 65535, 65535 and 49080.
        const size_t length = std::min<size_t>(65535, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        // The length is followed by its complement, low byte first like the length itself;
        // inflaters reject a block where the two disagree.
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + offset, raw.begin() + offset + length);
        offset += length;
    } while (offset < raw.size());
    // Adler-32 of the uncompressed bytes. Reducing at each step keeps b below 65521, so it fits
    // the upper 16 bits.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

struct Fixture {
    std::string name;
    int width;
    int height;
};

// Every picture the game objects load, with a plausible size.
std::vector<Fixture> objectPictures() {
    std::vector<Fixture> list = {
        {"ani_cable_1.png", 40, 300},   {"ani_cable_2.png", 40, 300},    {"img_slow.png", 60, 30},
        {"img_ice.png", 60, 30},        {"img_toxic.png", 60, 30},       {"img_electric.png", 60, 30},
        {"img_freezed.png", 120, 80},   {"img_shark_1_poison.png", 180, 90}, {"img_shark_3_poison.png", 300, 150},
        {"img_pearl_close.png", 90, 60}, {"img_pearl_open.png", 90, 70}, {"img_star.png", 20, 20},
        {"img_bubble.png", 16, 16},
    };
    const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 4; ++i) n.push_back("ani_diver_" + std::to_string(i) + ".png");
        for (int k = 1; k <= 4; ++k) {
            for (int i = 1; i <= 4; ++i) {
                n.push_back("ani_shark_" + std::to_string(k) + "_" + std::to_string(i) + ".png");
                n.push_back("ani_shark_" + std::to_string(k) + "_attack_" + std::to_string(i) + ".png");
            }
        }
        for (int i = 1; i <= 2; ++i) {
            n.push_back("img_shark_1_elec_" + std::to_string(i) + ".png");
            n.push_back("img_shark_3_elec_" + std::to_string(i) + ".png");
            n.push_back("ani_toxic_torpedo_" + std::to_string(i) + ".png");
            n.push_back("ani_electric_" + std::to_string(i) + ".png");
        }
        for (const char* s : {"v", "w", "m", "lineDownDiagonal", "caret", "custom1", "ziczac1", "ziczac2",
                              "pig-tail1", "pig-tail2"}) {
            n.push_back(std::string("symbol_") + s + ".png");
        }
        return n;
    }();
    for (const auto& name : names) {
        const bool large = name.find("shark_3") != std::string::npos || name.find("shark_4") != std::string::npos;
        const bool shark = name.find("shark") != std::string::npos;
        const bool symbol = name.rfind("symbol_", 0) == 0;
        // The symbol test comes first, then shark, then the rest: "symbol_v.png" is 70x70,
        // "ani_shark_3_attack_2.png" 300x150, "img_shark_1_elec_1.png" 180x90 and
        // "ani_diver_1.png" 80x100.
        list.push_back({name, symbol ? 70 : shark ? (large ? 300 : 180) : 80,
                        symbol ? 70 : shark ? (large ? 150 : 90) : 100});
    }
    return list;
}

}  // namespace

bool writeSolidPng(const std::string& path, int width, int height, unsigned rgba) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + width * 4));
    for (int y = 0; y < height; ++y) {
        // Each PNG row starts with a filter byte; 0 means the pixels follow unfiltered.
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<uint8_t>(rgba >> shift));
        }
    }
    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // Eight bits per channel and colour type 6 (RGBA), then the standard compression and filter
    // methods and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}

FallbackPictures::FallbackPictures() {
    std::string pattern = (std::filesystem::temp_directory_path() / "deepfin-objects-XXXXXX").string();
    // mkdtemp replaces the X characters in place and creates the folder, so it needs the writable
    // buffer of pattern.
    directory_ = mkdtemp(pattern.data());
    auto& lookup = engine::FileLookup::instance();
    lookup.setSearchPaths({"iphonehd"});
    unsigned colour = 0x3060A0FF;
    for (const auto& picture : objectPictures()) {
        if (lookup.exists(picture.name)) continue;
        writeSolidPng(directory_ + "/" + picture.name, picture.width, picture.height, colour);
        // The low byte of the step is zero, so alpha stays 0xFF while the colour changes:
        // 0x3060A0FF is followed by 0x4080D0FF.
        colour += 0x10203000;
    }
    lookup.setSearchPaths({"iphonehd", directory_});
}

FallbackPictures::~FallbackPictures() {
    // The path drops the folder before the folder is deleted, so lookups are not left pointing at
    // a missing directory.
    engine::FileLookup::instance().setSearchPaths({"iphonehd"});
    std::filesystem::remove_all(directory_);
}

}  // namespace deepfin_test
