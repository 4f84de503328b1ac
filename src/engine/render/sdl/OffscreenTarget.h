#pragma once

#include <memory>
#include <string>

#include "engine/scene/RgbaImage.h"
#include "engine/render/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// A software-rendered picture in memory: an SDL_Surface drawn by SDL's software renderer. Needs no
// display and no SDL video subsystem. Pixel (0, 0) is the top-left corner.
class OffscreenTarget {
public:
    // Null (after one log line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenTarget> create(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int width() const;
    int height() const;
    SdlRenderer& renderer() { return *renderer_; }

    // Colour of the pixel in column x, row y (rows counted from the top).
    Color4B pixel(int x, int y) const;
    RgbaImage readPixels() const;
    // Writes the pixels as a PNG file (see scene/ImageFile.h).
    bool savePNG(const std::string& path) const;

private:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* sdlRenderer);

    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
