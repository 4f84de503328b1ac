#pragma once

#include "TempDir.h"
#include "engine/scene/ImageFile.h"

#include <string>

namespace engine {

// Plain-coloured PNG pictures written to a fresh temporary directory, removed at the end.
class PictureFiles {
public:
    // Absolute path of a new `width` × `height` picture of one colour.
    std::string make(const std::string& name, int width, int height, Color4B color = {255, 255, 255, 255}) {
        RgbaImage image(width, height);
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = color.r;
            image.pixels[i + 1] = color.g;
            image.pixels[i + 2] = color.b;
            image.pixels[i + 3] = color.a;
        }
        const std::string path = dir_.file(name);
        savePNG(image, path);
        return path;
    }
    std::string missing(const std::string& name) const { return dir_.file(name); }

private:
    TempDir dir_;
};

}  // namespace engine
