#pragma once

#include <cstdint>

struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

// Draws triangles straight into an ARGB8888 software target surface, in place of SDL's software
// triangle drawing, which is several times slower for the turned sprites, the trail and the radial
// cool-downs a game frame is made of.
//
// Positions are target pixels (y down). A pixel is covered when its centre lies inside the triangle;
// a centre on an edge belongs to the triangle for left and top edges only, so that triangles sharing
// an edge cover each pixel once. Drawing is clipped to the target's clip rectangle. Colours blend
// "over" with straight alpha, as SDL's BLENDMODE_BLEND does, and the target's alpha follows the same
// rule. No call allocates memory.
class TriangleRasterizer {
public:
    // `target`: an ARGB8888 surface, not owned, outliving this object.
    explicit TriangleRasterizer(SDL_Surface* target) : target_(target) {}

    // Textured triangles with one colour for every vertex (the vertices' colours are not read):
    // `texture` is an ARGB8888 surface sampled at the nearest texel with affine mapping of the
    // vertices' normalised texture coordinates, its colour and alpha multiplied by `modulation`, an ARGB
    // value (see argb()).
    // `indices` are valid indices into `vertices`, three per triangle.
    void drawTextured(const SDL_Surface& texture, uint32_t modulation, const SDL_Vertex* vertices,
                      const int* indices, int indexCount);
    // Untextured triangles whose vertex colours are interpolated across each triangle.
    void drawColoured(const SDL_Vertex* vertices, const int* indices, int indexCount);

private:
    SDL_Surface* target_;
};

// The ARGB value of a colour with straight alpha, for TriangleRasterizer::drawTextured's modulation.
constexpr uint32_t argb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           b;
}

}  // namespace engine
