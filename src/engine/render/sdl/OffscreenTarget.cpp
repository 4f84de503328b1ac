/*
 * Owns a chain of three objects: a memory surface, SDL's software renderer drawing into it, and
 * the engine renderer on top. Drawing goes down that chain, while reading goes straight to the
 * surface's memory once batched draws have been handed over. The engine's triangle rasteriser can
 * also be run on the surface by itself, without passing through the engine renderer.
 */
#include "engine/render/sdl/OffscreenTarget.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/TriangleRasterizer.h"
#include "engine/scene/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vector>

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height, OffscreenDrawing drawing) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        logError(std::string("render: cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(surface);
    if (!sdlRenderer) {
        logError(std::string("render: cannot create the software renderer: ") + SDL_GetError());
        // No object owns the surface yet, so it has to be freed by hand on this path.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(surface, sdlRenderer, drawing));
}

// An SdlRenderer that is not told its target surface cannot draw into it itself, so SDL draws everything.
OffscreenTarget::OffscreenTarget(SDL_Surface* surface, SDL_Renderer* sdlRenderer, OffscreenDrawing drawing)
    : surface_(surface),
      sdlRenderer_(sdlRenderer),
      renderer_(std::make_unique<SdlRenderer>(sdlRenderer,
                                              drawing == OffscreenDrawing::FastPaths ? surface : nullptr)) {
    // One pixel per unit with the origin at the bottom-left: world y 0 maps to the surface's lower
    // edge, and world y equal to the height maps to the top.
    renderer_->setView({0, 0}, 1, surface->h);
    if (drawing == OffscreenDrawing::Batched)
        renderer_->batchEveryDraw();
}

OffscreenTarget::~OffscreenTarget() {
    // The order matters. The engine renderer goes first, which takes its id off the live list, so
    // textures released later do not touch uploads that SDL_DestroyRenderer has freed. The surface
    // goes last because the SDL renderer draws into it.
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const {
    return surface_->w;
}
int OffscreenTarget::height() const {
    return surface_->h;
}

Color4B OffscreenTarget::pixel(int x, int y) const {
    // A position outside the picture reads as transparent black instead of failing.
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return {0, 0, 0, 0};
    renderer_->flush();
    // The pitch is in bytes and may include padding, so the row is found with byte arithmetic
    // before the cast to 32-bit pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                      static_cast<size_t>(y) * surface_->pitch);
    const Uint32 argb = row[x];
    // Alpha sits in the top byte: 0xFF804020 gives red 128, green 64, blue 32 and alpha 255.
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
            static_cast<uint8_t>(argb >> 24)};
}

RgbaImage OffscreenTarget::readPixels() const {
    RgbaImage image(surface_->w, surface_->h);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color4B c = pixel(x, y);
            // Rows are packed without padding: in a picture 10 wide, column 3 of row 2 starts at
            // byte (2 * 10 + 3) * 4 = 92.
            uint8_t* d = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
            d[3] = c.a;
        }
    }
    return image;
}

void OffscreenTarget::rasterizeUntextured(const Rect& clip, const Vertex* vertices, int vertexCount,
                                          const int* indices, int indexCount) {
    std::vector<SDL_Vertex> pixelVertices;
    pixelVertices.reserve(vertexCount);
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        pixelVertices.push_back({{v.position.x, v.position.y},
                                 {v.color.r, v.color.g, v.color.b, v.color.a},
                                 {v.texCoord.x, v.texCoord.y}});
    }
    // Queued SDL draws land first. The rasteriser clips to the surface's clip rectangle, which SDL's own
    // drawing also uses, so it is put back afterwards.
    SDL_RenderFlush(sdlRenderer_);
    SDL_Rect previousClip;
    SDL_GetClipRect(surface_, &previousClip);
    const SDL_Rect pixelClip{static_cast<int>(clip.minX()), static_cast<int>(clip.minY()),
                             static_cast<int>(clip.size.width), static_cast<int>(clip.size.height)};
    SDL_SetClipRect(surface_, &pixelClip);
    TriangleRasterizer(surface_).drawColoured(pixelVertices.data(), indices, indexCount);
    SDL_SetClipRect(surface_, &previousClip);
}

bool OffscreenTarget::savePNG(const std::string& path) const {
    // The qualifier is needed because the plain name would find this member function instead of
    // the free one.
    return engine::savePNG(readPixels(), path);
}

}  // namespace engine
