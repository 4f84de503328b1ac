#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Renderer over an SDL_Renderer (window or software surface) using SDL_RenderGeometry.
//
// Design units map to pixels as pixel = (design - viewOrigin) × pixelsPerUnit, with y flipped so that
// design y grows upwards. Textures are uploaded on first use and kept while they are drawn; a texture
// not drawn for `TEXTURE_IDLE_FRAMES` frames is released at endFrame(). The SDL_Renderer is not owned
// and must outlive this object.
class SdlRenderer : public Renderer {
public:
    static constexpr uint64_t TEXTURE_IDLE_FRAMES = 120;

    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // `outputHeight` is the pixel height of the render target.
    void setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight);
    float pixelsPerUnit() const { return scale_; }

    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void clear(Color4B color) override;
    // Ends a frame: counts it and releases textures that have been idle too long.
    void endFrame();

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    size_t cachedTextureCount() const { return textures_.size(); }

private:
    struct CachedTexture {
        Ref<const Texture> owner;  // keeps the pixels' identity stable while the upload lives
        SDL_Texture* uploaded = nullptr;
        uint64_t lastUsedFrame = 0;
    };

    SDL_Texture* upload(const Texture* texture);

    SDL_Renderer* renderer_;
    Vec2 viewOrigin_;
    float scale_ = 1;
    int outputHeight_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<const Texture*, CachedTexture> textures_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
