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
    SDL_Texture* upload(const Texture& texture);

    SDL_Renderer* renderer_;
    uint64_t id_;
    Vec2 viewOrigin_;
    float scale_ = 1;
    int outputHeight_ = 0;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
