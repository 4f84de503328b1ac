#pragma once

#include "TempDir.h"
#include "engine/base/FileLookup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing {

// A temporary resource root holding files the test writes; restores FileLookup on destruction.
class AssetDirectory {
public:
    AssetDirectory() : root_(dir_.path()), previousRoot_(FileLookup::instance().resourceRoot()) {
        previousPaths_ = FileLookup::instance().searchPaths();
        FileLookup::instance().setResourceRoot(root_.string());
        FileLookup::instance().setSearchPaths({});
    }
    ~AssetDirectory() {
        FileLookup::instance().setResourceRoot(previousRoot_);
        FileLookup::instance().setSearchPaths(previousPaths_);
    }

    // A PNG whose pixel (x, y) has red = x * 10, green = y * 10, blue = 7, alpha = 255.
    std::string writeGradientPNG(const std::string& name, int width, int height) const {
        // Sized up front and written by index: GCC 12 at -O3 mis-reports appending to the empty vector
        // as a write past its end (-Wstringop-overflow).
        RgbaImage image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t* pixel = &image.pixels[(static_cast<size_t>(y) * width + x) * 4];
                pixel[0] = static_cast<uint8_t>(x * 10);
                pixel[1] = static_cast<uint8_t>(y * 10);
                pixel[2] = 7;
                pixel[3] = 255;
            }
        }
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        savePNG(image, path.string());
        return path.string();
    }

    void writeText(const std::string& name, const std::string& text) const {
        const auto path = root_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    const std::filesystem::path& root() const { return root_; }

private:
    TempDir dir_;
    std::filesystem::path root_;
    std::string previousRoot_;
    std::vector<std::string> previousPaths_;
};

// Keeps every quad drawn.
class QuadRecorder : public Renderer {
public:
    struct Quad {
        const Texture* texture;
        std::vector<Vertex> vertices;
    };
    void drawTriangles(const Texture* texture, const Vertex* v, int count, const int*, int) override {
        quads.push_back({texture, std::vector<Vertex>(v, v + count)});
    }
    void clear(Color4B) override {}
    std::vector<Quad> quads;
};

}  // namespace engine::testing
