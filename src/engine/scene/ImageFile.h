#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA bytes, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes a PNG (or any format SDL2_image reads) at a file-system path; nullopt when it cannot.
// Works without a display.
std::optional<Image> loadImageFile(const std::string& path);
// Writes a PNG; false when the file cannot be written.
bool saveImagePNG(const std::string& path, const Image& image);

}  // namespace engine
