#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlTextureData;
class SurfaceBlitter;
class SurfacePicture;
class TriangleRasterizer;

// Renderer over an SDL_Renderer (a window's or a software surface's) using SDL_RenderGeometry.
//
// Design units map to pixels as pixel = (design - viewOrigin) × pixelsPerUnit, with y flipped so that
// design y grows upwards. A texture is uploaded on first use into its backend slot and uploaded again
// when its version changes or another renderer drew it last; the upload dies with the texture or with
// this renderer, whichever goes first. The SDL_Renderer is not owned and must outlive this object.
//
// An accelerated renderer hands SDL one SDL_RenderGeometry call per batch of draws with one texture
// (every draw blends over, so the texture alone decides). A draw joins the latest batch of its texture
// unless a batch made after that one draws where it does: only draws that cover no common pixel change
// their order, so every pixel sees the same draws in the same order as without batching. flush() hands
// over the batches in order.
//
// Draws that land wholly outside the output, or are wholly transparent, are skipped. Given the software
// renderer's target surface, screen-aligned pictures are copied straight into it (see SurfaceBlitter)
// while the target is known to be opaque, that is after a clear with an opaque colour, and other
// triangles with one colour (or untextured ones) are drawn into it by a TriangleRasterizer.
class SdlRenderer : public Renderer {
public:
    // What happened to the drawTriangles calls since the last resetCounts().
    struct DrawCounts {
        int calls = 0;
        int skipped = 0;     // off the output or fully transparent
        int direct = 0;      // copied straight into the software target surface
        int rasterized = 0;  // drawn into the software target surface by our own rasteriser
        int submitted = 0;   // draw calls handed to SDL
        // Separate drawing operations of the frame: SDL's draw calls and our own copies and rasterisations.
        int drawOperations() const { return submitted + direct + rasterized; }
    };

    explicit SdlRenderer(SDL_Renderer* renderer);
    // `softwareTarget`: the surface `renderer` (a software renderer) draws into; not owned.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* softwareTarget);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // `outputHeight` is the pixel height of the render target; its width is read from SDL.
    void setView(Vec2 viewOrigin, float pixelsPerUnit, int outputHeight);
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    // The output pixels (x right, y down, whole pixels, cut to the output) a draw inside `design` may
    // touch, and back: the design-unit rectangle that covers output pixels `area`.
    Rect outputArea(const Rect& design) const;
    Rect designArea(const Rect& area) const;
    // Limits drawing to output pixels `area` (see outputArea); null draws everywhere again.
    void clipTo(const Rect* area);
    // Sets output pixels `area` to `color`, as clear() does for the whole output.
    void clearArea(Color4B color, const Rect& area);
    // Copies `texture` (an SDL texture of the output's size) over the whole output, without blending.
    void copyWhole(SDL_Texture* texture);

    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    void clear(Color4B color) override;
    // Hands the batched draws to SDL; call before presenting or reading the frame, and before another
    // renderer draws the same textures (a texture keeps the upload of the renderer that drew it last).
    void flush();
    // Batches every draw as an accelerated renderer does, here on a software one (to compare pixels).
    void batchEveryDraw() { batching_ = true; }

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    const DrawCounts& counts() const { return counts_; }
    void resetCounts() { counts_ = {}; }

private:
    // The backend slot of `texture`, current with its pixels; null for an empty texture.
    SdlTextureData* prepare(const Texture& texture);
    // Brings the upload and the surface copies up to date with the texture's pixels: all of them, or
    // only the parts in changedRegions_.
    void refreshWhole(const Texture& texture, SdlTextureData& data);
    void refreshRegions(const Texture& texture, SdlTextureData& data);
    // The SDL upload, made on first use; null (after one log line) when SDL refuses.
    SDL_Texture* uploaded(const Texture& texture, SdlTextureData& data);
    // Adds the triangles in scratch_ to the latest batch of their texture that no later batch overlaps,
    // or to a new batch.
    void batch(const Texture* texture, SdlTextureData* data, const int* indices, int indexCount);
    bool offOutputOrInvisible() const;
    // Draws a uniformly coloured, screen-aligned rectangle (most sprites, labels and colour layers) with
    // SDL's rectangle copy or fill, which is several times faster than triangles in software and
    // copies opaque pictures without blending. False when the geometry is anything else.
    bool drawAsRectangle(const Texture* texture, SdlTextureData* data, const int* indices, int vertexCount,
                         int indexCount);
    // The picture's surface copies for the software target; null when SDL could not make them.
    SurfacePicture* picture(const Texture& texture, SdlTextureData& data);
    // The surface copies of `part` of the texture: the whole picture's, or (for a frame of a sprite sheet)
    // those of a picture made of that part alone; null when SDL could not make them or `part` strays
    // outside the texture.
    SurfacePicture* regionPicture(const Texture& texture, SdlTextureData& data, const SDL_Rect& part);
    // Draws the triangles in scratch_ into the software target; false when they need SDL (a textured
    // draw with more than one vertex colour, or an index outside the vertices).
    bool rasterize(const Texture* texture, SdlTextureData* data, const int* indices, int indexCount);
    // Copies a textured rectangle straight into the software target; false when that cannot be done.
    bool copyToSurface(const Texture& texture, SdlTextureData& data, const SDL_Rect& source,
                       const SDL_FRect& destination, const SDL_Color& color, int flip);
    // SDL's software renderer draws a textured, axis-aligned rectangle whose picture is turned by a
    // quarter (u running along y) as a plain rectangle copy with the wrong orientation. Splitting each
    // triangle at its centroid keeps such geometry off that shortcut.
    bool needsQuarterTurnWorkaround(const int* indices, int indexCount) const;
    void splitAtCentroids(const int* indices, int indexCount);

    SDL_Renderer* renderer_;
    uint64_t id_;
    Vec2 viewOrigin_;
    float scale_ = 1;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    bool software_ = false;
    bool batching_ = false;
    SDL_Surface* softwareTarget_ = nullptr;
    std::unique_ptr<SurfaceBlitter> blitter_;
    std::unique_ptr<TriangleRasterizer> rasterizer_;
    bool targetOpaque_ = false;
    DrawCounts counts_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> splitIndices_;
    std::vector<Texture::Region> changedRegions_;
    // Output pixels a draw may touch: its vertices' bounds, widened by a pixel.
    struct Bounds {
        float minX, minY, maxX, maxY;
        bool overlaps(const Bounds& other) const {
            return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
        }
    };
    // Draws with one texture (all blend over), handed to SDL as one call by flush().
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        Bounds bounds{};            // of all its draws
        std::vector<Bounds> draws;  // of each draw
        bool overlaps(const Bounds& draw) const;
    };
    Bounds scratchBounds() const;

    // The frame's batches in drawing order; only the first batchCount_ are in use (the others keep
    // their buffers for the next frame).
    std::vector<Batch> batches_;
    size_t batchCount_ = 0;
};

}  // namespace engine
