#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Renderer over an SDL_Renderer (a window's or a software surface's) using SDL_RenderGeometry.
//
// Design units map to pixels as pixel = (design - viewOrigin) × pixelsPerUnit, with y flipped so that
// design y grows upwards. A texture is uploaded on first use into its backend slot and uploaded again
// when its version changes or another renderer drew it last; the upload dies with the texture or with
// this renderer, whichever goes first. The SDL_Renderer is not owned and must outlive this object.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // `outputHeight` is the pixel height of the render target.
    void setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight);

    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void clear(Color4B color) override;

    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    // The upload and whether every pixel is opaque.
    SDL_Texture* upload(const Texture& texture, bool& opaque);
    // SDL's software renderer draws a textured, axis-aligned rectangle whose picture is turned by a
    // quarter (u running along y) as a plain rectangle copy with the wrong orientation. Splitting each
    // triangle at its centroid keeps such geometry off that shortcut.
    // Draws a uniformly coloured, screen-aligned rectangle (most sprites, labels and colour layers) with
    // SDL's rectangle copy or fill, which is several times faster than triangles in software and
    // copies opaque pictures without blending. False when the geometry is anything else.
    bool drawAsRectangle(SDL_Texture* texture, bool opaque, const int* indices, int vertexCount, int indexCount);
    bool needsQuarterTurnWorkaround(const int* indices, int indexCount) const;
    void splitAtCentroids(const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    uint64_t id_;
    Vec2 viewOrigin_;
    float scale_ = 1;
    int outputHeight_ = 0;
    bool software_ = false;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> splitIndices_;
};

}  // namespace engine
