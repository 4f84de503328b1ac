#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <memory>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

// Ids of the SdlRenderers alive now. Never destroyed, because textures (in caches with static
// lifetime) may release their uploads during static destruction.
std::unordered_set<uint64_t>& liveRenderers() {
    static auto* ids = new std::unordered_set<uint64_t>;
    return *ids;
}

uint64_t nextRendererId() {
    static uint64_t next = 0;
    return ++next;
}

// An uploaded copy of a texture, kept in the texture's backend slot.
class SdlTextureData : public TextureBackendData {
public:
    SdlTextureData(uint64_t rendererId, SDL_Texture* texture, int width, int height, uint64_t version)
        : rendererId(rendererId), texture(texture), width(width), height(height), version(version) {}
    ~SdlTextureData() override {
        // A destroyed SDL_Renderer has already freed its textures.
        if (liveRenderers().count(rendererId)) SDL_DestroyTexture(texture);
    }

    uint64_t rendererId;
    SDL_Texture* texture;
    int width;
    int height;
    uint64_t version;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer), id_(nextRendererId()) {
    liveRenderers().insert(id_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &outputHeight_);
}

SdlRenderer::~SdlRenderer() { liveRenderers().erase(id_); }

void SdlRenderer::setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight) {
    viewOrigin_ = viewOrigin;
    scale_ = pixelsPerUnit;
    outputHeight_ = outputHeight;
}

SDL_Texture* SdlRenderer::upload(const Texture& texture) {
    auto* data = dynamic_cast<SdlTextureData*>(texture.getBackendData());
    const int w = texture.getWidth();
    const int h = texture.getHeight();
    if (data && data->rendererId == id_ && data->version == texture.getVersion()) return data->texture;
    if (w <= 0 || h <= 0) return nullptr;
    if (!data || data->rendererId != id_ || data->width != w || data->height != h) {
        SDL_Texture* created = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!created) {
            logError(std::string("render: cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        auto fresh = std::make_unique<SdlTextureData>(id_, created, w, h, 0);
        data = fresh.get();
        // The slot is the backend's cache; the texture is otherwise untouched.
        const_cast<Texture&>(texture).setBackendData(std::move(fresh));
    }
    SDL_UpdateTexture(data->texture, nullptr, texture.getPixels().data(), w * 4);
    data->version = texture.getVersion();
    return data->texture;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = upload(*texture);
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

}  // namespace engine
