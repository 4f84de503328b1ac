#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/scene/Texture.h"

namespace engine {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int w = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &outputHeight_);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [texture, cached] : textures_) SDL_DestroyTexture(cached.uploaded);
}

void SdlRenderer::setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight) {
    viewOrigin_ = viewOrigin;
    scale_ = pixelsPerUnit;
    outputHeight_ = outputHeight;
}

SDL_Texture* SdlRenderer::upload(const Texture* texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) {
        it->second.lastUsedFrame = frame_;
        return it->second.uploaded;
    }
    const int w = texture->getPixelsWide();
    const int h = texture->getPixelsHigh();
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Texture* uploaded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!uploaded) {
        logError(std::string("render: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, texture->getPixels().data(), w * 4);
    SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
    textures_.emplace(texture, CachedTexture{Ref<const Texture>(texture), uploaded, frame_});
    return uploaded;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = upload(texture);
        if (!sdlTexture) return;
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& out = scratch_[static_cast<size_t>(i)];
        out.position.x = (v.position.x - viewOrigin_.x) * scale_;
        out.position.y = static_cast<float>(outputHeight_) - (v.position.y - viewOrigin_.y) * scale_;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out.tex_coord.x = v.texCoord.x;
        out.tex_coord.y = v.texCoord.y;
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), vertexCount, indices, indexCount);
}

void SdlRenderer::clear(Color4B color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > TEXTURE_IDLE_FRAMES) {
            SDL_DestroyTexture(it->second.uploaded);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
