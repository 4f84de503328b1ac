#pragma once

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/RgbaImage.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// How an OffscreenTarget's renderer draws. FastPaths copies screen-aligned pictures and rasterises
// one-colour triangles straight into the surface (see SdlRenderer), as the game's frames do; SdlOnly
// leaves every draw to SDL's software renderer, the reference those fast paths are compared against;
// Batched hands SDL consecutive draws with one texture as one call, as a window's accelerated renderer
// does.
enum class OffscreenDrawing { FastPaths, SdlOnly, Batched };

// A software-rendered picture in memory: an SDL_Surface drawn by SDL's software renderer. Needs no
// display and no SDL video subsystem. Pixel (0, 0) is the top-left corner.
class OffscreenTarget {
public:
    // Null (after one log line) when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenTarget> create(int width, int height,
                                                   OffscreenDrawing drawing = OffscreenDrawing::FastPaths);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int width() const;
    int height() const;
    SdlRenderer& renderer() { return *renderer_; }

    // Colour of the pixel in column x, row y (rows counted from the top). This and readPixels hand the
    // batched draws to SDL first.
    Color4B pixel(int x, int y) const;
    RgbaImage readPixels() const;
    // Writes the pixels as a PNG file (see scene/ImageFile.h).
    bool savePNG(const std::string& path) const;

    // Draws untextured triangles with the engine's own rasteriser alone (see TriangleRasterizer), past
    // the renderer: no view mapping and no skipping. Positions are pixels (x right, y down), vertex
    // colours are interpolated and blend over, and only the pixels inside `clip` (in whole pixels, cut
    // to the picture) change. `indices` are valid indices into `vertices`, three per triangle. This shows
    // the rasteriser's coverage and clipping rules without SDL types.
    void rasterizeUntextured(const Rect& clip, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount);

private:
    OffscreenTarget(SDL_Surface* surface, SDL_Renderer* sdlRenderer, OffscreenDrawing drawing);

    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine
