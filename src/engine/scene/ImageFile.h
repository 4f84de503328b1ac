#pragma once

#include "engine/scene/RgbaImage.h"

#include <optional>
#include <string>

namespace engine {

// Decodes a PNG (or any format SDL2_image reads) at a file-system path; nullopt when it cannot.
// Works without a display, on any thread once initImageDecoding() has run.
std::optional<RgbaImage> loadImageFile(const std::string& path);
// Readies the decoders (the first load does so otherwise, which is not safe from two threads at once).
void initImageDecoding();
// Writes `image` as a PNG file; false (after one log line) when its pixels do not hold
// width × height × 4 bytes or the file cannot be written.
bool savePNG(const RgbaImage& image, const std::string& path);

}  // namespace engine
