#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/scene/ImageFile.h"

namespace engine {

// Plain-coloured PNG pictures written to a fresh temporary directory, removed at the end.
class PictureFiles {
public:
    PictureFiles() {
        dir_ = std::filesystem::temp_directory_path() / ("deepfin-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    ~PictureFiles() { std::filesystem::remove_all(dir_); }

    // Absolute path of a new `width` × `height` picture of one colour.
    std::string make(const std::string& name, int width, int height, Color4B color = {255, 255, 255, 255}) {
        RgbaImage image(width, height);
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            image.pixels[i] = color.r;
            image.pixels[i + 1] = color.g;
            image.pixels[i + 2] = color.b;
            image.pixels[i + 3] = color.a;
        }
        const std::string path = (dir_ / name).string();
        savePNG(image, path);
        return path;
    }
    std::string missing(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace engine
