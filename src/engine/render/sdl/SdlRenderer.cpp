/*
 * Draws triangle lists through SDL, taking a cheaper route where the geometry allows it.
 * drawTriangles() refreshes what is cached for the texture, maps the vertices into scratch_, which
 * the later steps read, and drops draws that cannot show. With batching on, the rest is collected
 * per texture until flush(); otherwise it is tried as an upright rectangle, then with the engine's
 * own rasterizer, and last goes to SDL_RenderGeometry. To keep draws in order, direct writes to
 * the surface first empty SDL's queue, and clipping, partial clears and updates of uploaded
 * textures first flush the batches.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/SurfaceBlitter.h"
#include "engine/render/sdl/TriangleRasterizer.h"
#include "engine/scene/Texture.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_set>

namespace engine {
namespace {

// Ids of the SdlRenderers alive now. Never destroyed, because textures (in caches with static
// lifetime) may release their uploads during static destruction.
std::unordered_set<uint64_t>& liveRenderers() {
    static auto* ids = new std::unordered_set<uint64_t>;
    return *ids;
}

// Counts up from 1 and never gives an id twice, so data left in a texture by a destroyed renderer
// cannot be mistaken for that of a new one, even at the same address.
uint64_t nextRendererId() {
    static uint64_t next = 0;
    return ++next;
}

// Whether every pixel of the `width` x `height` RGBA part starting at `first` (rows `pitch` bytes apart)
// is opaque.
bool allOpaque(const uint8_t* first, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = first + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] != 255)
                return false;
        }
    }
    return true;
}

bool allOpaque(const std::vector<uint8_t>& rgba) {
    return allOpaque(rgba.data(), static_cast<int>(rgba.size() / 4), 1, 0);
}

bool near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// The first pixel whose centre lies at or beyond `edge`.
int firstPixelFrom(float edge) {
    // Pixel n has its centre at n + 0.5: an edge at 10.5 gives 10, as that centre lies on it,
    // while 10.6 gives 11.
    return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

// What a renderer keeps for a texture in the texture's backend slot: the SDL upload and the surface
// copies, each made on first use and dropped when the pixels change.
class SdlTextureData : public TextureBackendData {
public:
    explicit SdlTextureData(uint64_t rendererId) : rendererId(rendererId) {}
    ~SdlTextureData() override { dropUpload(); }

    void dropUpload() {
        // A destroyed SDL_Renderer has already freed its textures.
        if (texture && liveRenderers().count(rendererId))
            SDL_DestroyTexture(texture);
        texture = nullptr;
    }

    uint64_t rendererId;
    // The texture version the copies below were made from; 0 stands for none yet, which makes
    // prepare() refresh everything.
    uint64_t version = 0;
    bool opaque = false;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::unique_ptr<SurfacePicture> picture;
    // Copies of the parts of a sprite sheet that were copied straight to the target, each its own picture
    // (its own opacity, mirrors and prescaled copies), as a picture of its own file would be.
    struct Region {
        int x, y, w, h;
        std::unique_ptr<SurfacePicture> picture;
    };
    std::vector<Region> regions;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget)
    : renderer_(renderer), id_(nextRendererId()) {
    liveRenderers().insert(id_);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    batching_ = !software_;
    // XRGB (a window's surface) has the same layout as ARGB; its alpha byte is not shown.
    const bool argbLayout = softwareTarget && (softwareTarget->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                               softwareTarget->format->format == SDL_PIXELFORMAT_RGB888);
    if (software_ && argbLayout) {
        // Direct drawing needs both a software renderer and a surface with this layout; without
        // them blitter_ and rasterizer_ stay null and SDL does the drawing.
        softwareTarget_ = softwareTarget;
        blitter_ = std::make_unique<SurfaceBlitter>(softwareTarget);
        rasterizer_ = std::make_unique<TriangleRasterizer>(softwareTarget);
    }
}

SdlRenderer::~SdlRenderer() {
    // Uploads made here may outlive this object inside their textures; with the id gone,
    // dropUpload() leaves their release to the SDL_Renderer.
    liveRenderers().erase(id_);
}

// Sets the mapping used by drawTriangles() and the area conversions: x becomes (x - origin) *
// scale, and y is also flipped. With an output 720 high, a scale of 2 and the origin at 0, y = 100
// lands at 720 - 200 = 520.
void SdlRenderer::setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight) {
    viewOrigin_ = viewOrigin;
    scale_ = pixelsPerUnit;
    outputHeight_ = outputHeight;
    // A window's output grows and shrinks with it.
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) == 0)
        outputWidth_ = width;
}

// With the origin at 0, scale 2 and an output 200 high, the design rectangle (10, 10, 20, 20) maps
// to x 20..60 and y 140..180, and with the margin to (19, 139, 42, 42). Rectangles well beyond the
// output come back with a width or height of 0.
Rect SdlRenderer::outputArea(const Rect& design) const {
    // A pixel is drawn when its centre is inside; a pixel more on each side keeps rounding safe.
    const float x0 = (design.minX() - viewOrigin_.x) * scale_, x1 = (design.maxX() - viewOrigin_.x) * scale_;
    const float y0 = static_cast<float>(outputHeight_) - (design.maxY() - viewOrigin_.y) * scale_;
    const float y1 = static_cast<float>(outputHeight_) - (design.minY() - viewOrigin_.y) * scale_;
    const float left = std::max(std::floor(x0) - 1, 0.0f), top = std::max(std::floor(y0) - 1, 0.0f);
    const float right = std::min(std::ceil(x1) + 1, static_cast<float>(outputWidth_));
    const float bottom = std::min(std::ceil(y1) + 1, static_cast<float>(outputHeight_));
    return Rect(left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f));
}

// Inverse of the mapping, without removing the margin. y is flipped, so the lower edge in pixels
// becomes the smaller design y: (19, 139, 42, 42) from the example of outputArea() gives (9.5,
// 9.5, 21, 21).
Rect SdlRenderer::designArea(const Rect& area) const {
    const float x = area.minX() / scale_ + viewOrigin_.x;
    const float y = (static_cast<float>(outputHeight_) - area.maxY()) / scale_ + viewOrigin_.y;
    return Rect(x, y, area.size.width / scale_, area.size.height / scale_);
}

void SdlRenderer::clipTo(const Rect* area) {
    // Draws already made belong to the old clip, so both our batches and SDL's queue are carried
    // out before either clip rectangle changes.
    flush();
    SDL_RenderFlush(renderer_);
    if (!area) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (softwareTarget_)
            SDL_SetClipRect(softwareTarget_, nullptr);
        return;
    }
    const SDL_Rect clip{static_cast<int>(area->minX()), static_cast<int>(area->minY()),
                        static_cast<int>(area->size.width), static_cast<int>(area->size.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
    // Our own copies and rasterisation obey the surface's clip rectangle.
    if (softwareTarget_)
        SDL_SetClipRect(softwareTarget_, &clip);
}

void SdlRenderer::clearArea(Color4B color, const Rect& area) {
    flush();
    // Can only turn the flag off: the rest of the target may hold transparent pixels that an
    // opaque fill of one area leaves alone.
    targetOpaque_ = targetOpaque_ && color.a == 255;
    const SDL_Rect rect{static_cast<int>(area.minX()), static_cast<int>(area.minY()),
                        static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    // Blending is off so that the colour replaces what is there, alpha included. A fill is used
    // because SDL_RenderClear ignores the clip and clears the whole target.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::copyWhole(SDL_Texture* texture) {
    flush();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    ++counts_.submitted;
}

// Returns the data this renderer keeps for the texture, brought up to the texture's current
// version, or null when the texture has no area. The slot holds data for one renderer at a time,
// so what another renderer left there is replaced and built again from scratch.
SdlTextureData* SdlRenderer::prepare(const Texture& texture) {
    if (texture.getWidth() <= 0 || texture.getHeight() <= 0)
        return nullptr;
    auto* data = dynamic_cast<SdlTextureData*>(texture.getBackendData());
    if (!data || data->rendererId != id_) {
        auto fresh = std::make_unique<SdlTextureData>(id_);
        data = fresh.get();
        // The slot is the backend's cache; the texture is otherwise untouched.
        const_cast<Texture&>(texture).setBackendData(std::move(fresh));
    }
    if (data->version != texture.getVersion()) {
        // Draws waiting in the batches must still see the old pixels (and the old upload alive).
        if (data->texture)
            flush();
        // A partial refresh needs an earlier version to start from and a texture that can still
        // name what changed since; the call fills changedRegions_ for refreshRegions().
        if (data->version != 0 && texture.regionsChangedSince(data->version, changedRegions_))
            refreshRegions(texture, *data);
        else
            refreshWhole(texture, *data);
        data->version = texture.getVersion();
    }
    return data;
}

void SdlRenderer::refreshWhole(const Texture& texture, SdlTextureData& data) {
    data.opaque = allOpaque(texture.getPixels());
    data.picture.reset();
    data.regions.clear();
    if (data.texture && (data.width != texture.getWidth() || data.height != texture.getHeight()))
        data.dropUpload();
    if (data.texture)
        SDL_UpdateTexture(data.texture, nullptr, texture.getPixels().data(), texture.getWidth() * 4);
}

void SdlRenderer::refreshRegions(const Texture& texture, SdlTextureData& data) {
    const std::vector<uint8_t>& pixels = texture.getPixels();
    const int pitch = texture.getWidth() * 4;
    data.picture.reset();
    for (const Texture::Region& r : changedRegions_) {
        const uint8_t* first =
            pixels.data() + static_cast<size_t>(r.y) * pitch + static_cast<size_t>(r.x) * 4;
        // A changed part can only take opacity away. A texture that was not opaque stays marked
        // so, because the pixels outside the part are not looked at again; that costs some
        // blending but no wrong pixel.
        if (data.opaque)
            data.opaque = allOpaque(first, r.width, r.height, pitch);
        // Only the surface copies of the parts that changed are made again.
        std::erase_if(data.regions, [&](const SdlTextureData::Region& copy) {
            return copy.x < r.x + r.width && r.x < copy.x + copy.w && copy.y < r.y + r.height &&
                   r.y < copy.y + copy.h;
        });
        if (data.texture) {
            const SDL_Rect part{r.x, r.y, r.width, r.height};
            SDL_UpdateTexture(data.texture, &part, first, pitch);
        }
    }
}

SDL_Texture* SdlRenderer::uploaded(const Texture& texture, SdlTextureData& data) {
    if (data.texture)
        return data.texture;
    const int w = texture.getWidth();
    const int h = texture.getHeight();
    data.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!data.texture) {
        logError(std::string("render: cannot create a texture: ") + SDL_GetError());
        return nullptr;
    }
    data.width = w;
    data.height = h;
    SDL_SetTextureBlendMode(data.texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(data.texture, nullptr, texture.getPixels().data(), w * 4);
    // The GPU holds the picture now; the software paths read the pixels, so they keep them.
    if (!software_)
        const_cast<Texture&>(texture).releasePixels();
    return data.texture;
}

void SdlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    ++counts_.calls;
    SdlTextureData* data = nullptr;
    if (texture) {
        data = prepare(*texture);
        if (!data)
            return;
    }
    scratch_.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        SDL_Vertex& out = scratch_[static_cast<size_t>(i)];
        out.position.x = (v.position.x - viewOrigin_.x) * scale_;
        out.position.y = static_cast<float>(outputHeight_) - (v.position.y - viewOrigin_.y) * scale_;
        out.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        // SDL refuses the whole call when a coordinate strays outside 0..1, even by a rounding error.
        out.tex_coord.x = std::clamp(v.texCoord.x, 0.0f, 1.0f);
        out.tex_coord.y = std::clamp(v.texCoord.y, 0.0f, 1.0f);
    }
    if (offOutputOrInvisible()) {
        ++counts_.skipped;
        return;
    }
    if (batching_) {
        batch(texture, data, indices, indexCount);
        return;
    }
    // Each route below either deals with the draw or, by returning false, leaves it untouched for
    // the next one; the order goes from the most restricted to the most general.
    if (drawAsRectangle(texture, data, indices, vertexCount, indexCount))
        return;
    if (rasterizer_ && rasterize(texture, data, indices, indexCount))
        return;
    SDL_Texture* sdlTexture = texture ? uploaded(*texture, *data) : nullptr;
    if (texture && !sdlTexture)
        return;
    if (sdlTexture && software_ && needsQuarterTurnWorkaround(indices, indexCount)) {
        splitAtCentroids(indices, indexCount);
        SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), static_cast<int>(scratch_.size()),
                           splitIndices_.data(), static_cast<int>(splitIndices_.size()));
        ++counts_.submitted;
        return;
    }
    SDL_RenderGeometry(renderer_, sdlTexture, scratch_.data(), vertexCount, indices, indexCount);
    ++counts_.submitted;
}

SdlRenderer::Bounds SdlRenderer::scratchBounds() const {
    Bounds b{scratch_[0].position.x, scratch_[0].position.y, scratch_[0].position.x, scratch_[0].position.y};
    for (const SDL_Vertex& v : scratch_) {
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, v.position.y);
        b.maxY = std::max(b.maxY, v.position.y);
    }
    // A pixel is drawn when its centre is inside the geometry; the margin keeps rounding on the safe side.
    return {b.minX - 1, b.minY - 1, b.maxX + 1, b.maxY + 1};
}

// The joined bounds give a quick no; the single draws are checked after that, since a batch with
// draws at both ends of the screen also spans the empty space between them.
bool SdlRenderer::Batch::overlaps(const Bounds& draw) const {
    if (!bounds.overlaps(draw))
        return false;
    return std::any_of(draws.begin(), draws.end(), [&](const Bounds& b) { return b.overlaps(draw); });
}

// Example with textures A, B, A: the third draw joins the first batch when it overlaps nothing in
// B's, so two calls are sent instead of three; if it overlaps, it has to come after B and opens a
// third batch.
void SdlRenderer::batch(const Texture* texture, SdlTextureData* data, const int* indices, int indexCount) {
    SDL_Texture* sdlTexture = texture ? uploaded(*texture, *data) : nullptr;
    if (texture && !sdlTexture)
        return;
    const Bounds bounds = scratchBounds();
    // Walk back from the latest batch to the latest one of this texture; a batch in between that draws
    // where this draw does must stay under it, so the draw starts a new batch.
    size_t target = batchCount_;
    for (size_t i = batchCount_; i-- > 0;) {
        // Tested before the overlap, because a draw appended to a batch of its own texture still
        // comes after the draws already in it.
        if (batches_[i].texture == sdlTexture) {
            target = i;
            break;
        }
        if (batches_[i].overlaps(bounds))
            break;
    }
    if (target == batchCount_) {
        if (batches_.size() == batchCount_)
            batches_.emplace_back();
        Batch& fresh = batches_[batchCount_++];
        fresh.texture = sdlTexture;
        fresh.vertices.clear();
        fresh.indices.clear();
        fresh.draws.clear();
        fresh.bounds = bounds;
    }
    Batch& into = batches_[target];
    const int base = static_cast<int>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), scratch_.begin(), scratch_.end());
    // Indices are shifted to the batch's joint vertex list: after one quad of 4 vertices, the next
    // quad's 0..3 become 4..7.
    for (int i = 0; i < indexCount; ++i)
        into.indices.push_back(base + indices[i]);
    into.draws.push_back(bounds);
    into.bounds = {std::min(into.bounds.minX, bounds.minX), std::min(into.bounds.minY, bounds.minY),
                   std::max(into.bounds.maxX, bounds.maxX), std::max(into.bounds.maxY, bounds.maxY)};
}

// Sends the batches in the order they were opened, which is what batch() relies on to keep
// overlapping draws stacked correctly. Without batches it does nothing, so callers need not ask
// whether batching is on.
void SdlRenderer::flush() {
    for (size_t i = 0; i < batchCount_; ++i) {
        const Batch& b = batches_[i];
        SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                           b.indices.data(), static_cast<int>(b.indices.size()));
        ++counts_.submitted;
    }
    batchCount_ = 0;
}

// Uses the bounding box of the mapped corners without a margin: a box that only touches an output
// edge covers no pixel centre. One vertex with some alpha is enough to keep the draw.
bool SdlRenderer::offOutputOrInvisible() const {
    // Everything is drawn "over" (or copied when opaque), so a wholly transparent draw changes nothing.
    bool invisible = true;
    float minX = scratch_[0].position.x, maxX = minX, minY = scratch_[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : scratch_) {
        invisible = invisible && v.color.a == 0;
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    return invisible || maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(outputWidth_) ||
           minY >= static_cast<float>(outputHeight_);
}

// Recognises an upright rectangle of one colour and draws it as a fill or a copy. False means the
// shape does not fit and nothing was drawn; true means the draw is dealt with, even if no upload
// could be made.
bool SdlRenderer::drawAsRectangle(const Texture* texture, SdlTextureData* data, const int* indices,
                                  int vertexCount, int indexCount) {
    if (vertexCount != 4 || indexCount != 6)
        return false;
    unsigned used = 0;
    for (int i = 0; i < 6; ++i) {
        if (indices[i] < 0 || indices[i] > 3)
            return false;
        // One bit per vertex used: 0, 1, 2, 2, 1, 3 gives 0xF, while a list that leaves a corner
        // out gives less and is refused.
        used |= 1u << indices[i];
    }
    if (used != 0xF)
        return false;
    const SDL_Vertex& first = scratch_[0];
    float minX = first.position.x, maxX = minX, minY = first.position.y, maxY = minY;
    for (const SDL_Vertex& v : scratch_) {
        if (std::memcmp(&v.color, &first.color, sizeof(SDL_Color)) != 0)
            return false;
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // Every corner must sit on the rectangle's corners, with u following x alone and v following y alone.
    float uAtMinX = -1, uAtMaxX = -1, vAtMinY = -1, vAtMaxY = -1;
    for (const SDL_Vertex& v : scratch_) {
        const bool left = near(v.position.x, minX), right = near(v.position.x, maxX);
        const bool top = near(v.position.y, minY), bottom = near(v.position.y, maxY);
        // Both false means a corner off the box's edges, as in a rotated shape; both true means a
        // box thinner than the tolerance, where the sides cannot be told apart.
        if (left == right || top == bottom)
            return false;
        // -1 marks an edge without a value yet, which works because texture coordinates were
        // clamped to 0..1. The first corner on an edge sets the value and later ones have to match
        // it.
        float& u = left ? uAtMinX : uAtMaxX;
        float& w = top ? vAtMinY : vAtMaxY;
        if ((u >= 0 && !near(u, v.tex_coord.x)) || (w >= 0 && !near(w, v.tex_coord.y)))
            return false;
        u = v.tex_coord.x;
        w = v.tex_coord.y;
    }
    const SDL_FRect destination{minX, minY, maxX - minX, maxY - minY};
    const SDL_Color color = first.color;
    const bool blend = color.a != 255 || (texture && !data->opaque);
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &destination);
        ++counts_.submitted;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    const int w = texture->getWidth(), h = texture->getHeight();
    // A mirrored picture has its larger u on the left. With u from 0.5 down to 0.25 on a texture
    // 512 wide, the flip is set and the source starts at 128 and is 128 wide.
    const int flip =
        (uAtMinX > uAtMaxX ? SDL_FLIP_HORIZONTAL : 0) | (vAtMinY > vAtMaxY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect source{static_cast<int>(std::lround(std::min(uAtMinX, uAtMaxX) * w)),
                          static_cast<int>(std::lround(std::min(vAtMinY, vAtMaxY) * h)),
                          static_cast<int>(std::lround(std::abs(uAtMaxX - uAtMinX) * w)),
                          static_cast<int>(std::lround(std::abs(vAtMaxY - vAtMinY) * h))};
    if (blitter_ && targetOpaque_ && copyToSurface(*texture, *data, source, destination, color, flip))
        return true;
    SDL_Texture* uploadedTexture = uploaded(*texture, *data);
    if (!uploadedTexture)
        return true;
    SDL_SetTextureBlendMode(uploadedTexture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(uploadedTexture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(uploadedTexture, color.a);
    SDL_RenderCopyExF(renderer_, uploadedTexture, &source, &destination, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    ++counts_.submitted;
    // The upload is shared by later draws, and SDL_RenderGeometry uses the texture's blend mode,
    // so the neutral settings are put back.
    SDL_SetTextureColorMod(uploadedTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(uploadedTexture, 255);
    SDL_SetTextureBlendMode(uploadedTexture, SDL_BLENDMODE_BLEND);
    return true;
}

SurfacePicture* SdlRenderer::picture(const Texture& texture, SdlTextureData& data) {
    if (!data.picture) {
        data.picture = std::make_unique<SurfacePicture>(texture.getWidth(), texture.getHeight(),
                                                        texture.getPixels().data(), texture.getWidth() * 4,
                                                        data.opaque, SDL_PIXELFORMAT_ARGB8888);
    }
    return data.picture->valid() ? data.picture.get() : nullptr;
}

// Finds or makes the surface copy of exactly this part. A part of the full size shares the picture
// of the whole texture. The returned pointer survives growth of `regions`, since the pictures are
// held by pointer, but not a refresh that touches the part.
SurfacePicture* SdlRenderer::regionPicture(const Texture& texture, SdlTextureData& data,
                                           const SDL_Rect& part) {
    if (part.x == 0 && part.y == 0 && part.w == texture.getWidth() && part.h == texture.getHeight())
        return picture(texture, data);
    for (const SdlTextureData::Region& region : data.regions) {
        if (region.x == part.x && region.y == part.y && region.w == part.w && region.h == part.h)
            return region.picture->valid() ? region.picture.get() : nullptr;
    }
    // The part cut to the texture; a difference means it sticks out, as x = 500 with w = 20 does
    // on a width of 512 (12 is left), and the draw is left to SDL.
    const SDL_Rect inside{std::max(part.x, 0), std::max(part.y, 0),
                          std::min(part.x + part.w, texture.getWidth()) - std::max(part.x, 0),
                          std::min(part.y + part.h, texture.getHeight()) - std::max(part.y, 0)};
    if (inside.x != part.x || inside.y != part.y || inside.w != part.w || inside.h != part.h)
        return nullptr;
    // The part is read where it lies in the sheet's pixels.
    const int pitch = texture.getWidth() * 4;
    const uint8_t* first =
        texture.getPixels().data() + static_cast<size_t>(part.y) * pitch + static_cast<size_t>(part.x) * 4;
    const bool opaque = allOpaque(first, part.w, part.h, pitch);
    data.regions.push_back(
        {part.x, part.y, part.w, part.h,
         std::make_unique<SurfacePicture>(part.w, part.h, first, pitch, opaque, SDL_PIXELFORMAT_ARGB8888)});
    return data.regions.back().picture->valid() ? data.regions.back().picture.get() : nullptr;
}

// Draws with our own rasterizer straight into the surface. Returns false, with nothing drawn, for
// an index out of range, a textured draw whose vertices differ in colour, or a missing surface
// copy; untextured triangles may mix colours.
bool SdlRenderer::rasterize(const Texture* texture, SdlTextureData* data, const int* indices,
                            int indexCount) {
    const int vertexCount = static_cast<int>(scratch_.size());
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount)
            return false;
    }
    if (!texture) {
        SDL_RenderFlush(renderer_);
        rasterizer_->drawColoured(scratch_.data(), indices, indexCount);
        ++counts_.rasterized;
        return true;
    }
    const SDL_Color& first = scratch_[0].color;
    for (const SDL_Vertex& v : scratch_) {
        if (std::memcmp(&v.color, &first, sizeof(SDL_Color)) != 0)
            return false;
    }
    SurfacePicture* surfaces = picture(*texture, *data);
    SDL_Surface* pixels = surfaces ? surfaces->plain(0) : nullptr;
    if (!pixels)
        return false;
    SDL_RenderFlush(renderer_);
    rasterizer_->drawTextured(*pixels, argb(first.r, first.g, first.b, first.a), scratch_.data(), indices,
                              indexCount);
    ++counts_.rasterized;
    return true;
}

bool SdlRenderer::copyToSurface(const Texture& texture, SdlTextureData& data, const SDL_Rect& source,
                                const SDL_FRect& destination, const SDL_Color& color, int flip) {
    SurfacePicture* surfaces = regionPicture(texture, data, source);
    if (!surfaces)
        return false;
    const bool whole = surfaces == data.picture.get();
    // A region's copy starts at its own (0, 0), while in the whole picture the part keeps its
    // place.
    const SDL_Rect from = whole ? source : SDL_Rect{0, 0, source.w, source.h};
    // A pixel is covered when its centre lies inside the rectangle (left and top edges included), as
    // for triangles.
    const int left = firstPixelFrom(destination.x), top = firstPixelFrom(destination.y);
    // Both edges are rounded the same way and then subtracted, so neighbours that share an edge
    // neither overlap nor leave a gap: x = 10.4 with a width of 20 gives pixels 10 up to, but not
    // including, 30.
    const SDL_Rect target{left, top, firstPixelFrom(destination.x + destination.w) - left,
                          firstPixelFrom(destination.y + destination.h) - top};
    if (target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0)
        return true;
    // Earlier draws may still wait in the software renderer's queue.
    SDL_RenderFlush(renderer_);
    if (!blitter_->copy(*surfaces, from, target, color, flip))
        return false;
    ++counts_.direct;
    return true;
}

// Tells whether u runs along the screen's y, as in a picture turned by 90 degrees, judged by the
// first triangle. Corners (0, 0), (0, 10), (10, 0) with u 0, 1, 0 give a change of 0 per pixel in
// x and 0.1 in y, hence true.
bool SdlRenderer::needsQuarterTurnWorkaround(const int* indices, int indexCount) const {
    if (indexCount < 6)
        return false;
    const SDL_Vertex& a = scratch_[static_cast<size_t>(indices[0])];
    const SDL_Vertex& b = scratch_[static_cast<size_t>(indices[1])];
    const SDL_Vertex& c = scratch_[static_cast<size_t>(indices[2])];
    const float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    const float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    const float du1 = b.tex_coord.x - a.tex_coord.x, du2 = c.tex_coord.x - a.tex_coord.x;
    const float det = e1x * e2y - e1y * e2x;
    if (std::abs(det) < 1e-6f)
        return false;
    // Solves the two edge equations du = duByX * dx + duByY * dy for the change of u per pixel.
    const float duByX = (du1 * e2y - du2 * e1y) / det;
    const float duByY = (du2 * e1x - du1 * e2x) / det;
    return std::abs(duByX) < 1e-3f * std::abs(duByY);
}

// Replaces each triangle by three around its centroid, whose averaged texture coordinates lie on
// the same linear mapping, so the picture does not move. A quad grows from 4 vertices and 6
// indices to 6 and 18.
void SdlRenderer::splitAtCentroids(const int* indices, int indexCount) {
    splitIndices_.clear();
    for (int i = 0; i + 2 < indexCount; i += 3) {
        // Copies and not references, because push_back below may move the storage of scratch_.
        const SDL_Vertex corners[3] = {scratch_[static_cast<size_t>(indices[i])],
                                       scratch_[static_cast<size_t>(indices[i + 1])],
                                       scratch_[static_cast<size_t>(indices[i + 2])]};
        SDL_Vertex centre = corners[0];
        centre.position.x = (corners[0].position.x + corners[1].position.x + corners[2].position.x) / 3;
        centre.position.y = (corners[0].position.y + corners[1].position.y + corners[2].position.y) / 3;
        centre.tex_coord.x = (corners[0].tex_coord.x + corners[1].tex_coord.x + corners[2].tex_coord.x) / 3;
        centre.tex_coord.y = (corners[0].tex_coord.y + corners[1].tex_coord.y + corners[2].tex_coord.y) / 3;
        const int centreIndex = static_cast<int>(scratch_.size());
        scratch_.push_back(centre);
        for (int k = 0; k < 3; ++k)
            splitIndices_.insert(splitIndices_.end(),
                                 {centreIndex, indices[i + k], indices[i + (k + 1) % 3]});
    }
}

// Batches still waiting are dropped unsent, as the clear would cover them anyway. This also sets
// afresh whether the target is opaque, which direct copies to the surface depend on.
void SdlRenderer::clear(Color4B color) {
    batchCount_ = 0;
    targetOpaque_ = color.a == 255;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

}  // namespace engine
