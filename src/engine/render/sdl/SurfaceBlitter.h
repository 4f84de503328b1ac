#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

// One picture prepared for copying into a software target: a copy in the target's pixel format per
// mirror orientation, made on first use, and beside it a run-length encoded copy for plain (untinted,
// unfaded) copies of pictures with transparent pixels. The encoded copy skips transparent runs and
// copies opaque runs without blending, which is what makes the large, mostly empty seabed and light
// pictures cheap. A part of the picture drawn at a scaled size gets a copy prescaled to that size (the
// last few sizes are kept), so a sprite at a steady scale is copied unscaled, and its first frame looks
// like the later ones.
class SurfacePicture {
public:
    // `rgba`: width × height pixels, R, G, B, A bytes, rows from the top, `pitch` bytes apart (a part of
    // a larger picture is read in place). `opaque`: every alpha is 255. `pixelFormat`: the target's SDL
    // pixel format.
    SurfacePicture(int width, int height, const uint8_t* rgba, int pitch, bool opaque, uint32_t pixelFormat);
    ~SurfacePicture();
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool opaque() const { return opaque_; }
    bool valid() const { return variants_[0].plain != nullptr; }

    // `flip`: bit 0 mirrors left-right, bit 1 top-bottom. Null when SDL could not make the surface.
    SDL_Surface* plain(int flip);
    // Encoded when the picture has transparent pixels, plain otherwise.
    SDL_Surface* forPlainCopy(int flip);
    // `source` (of the flipped picture) scaled to `width` × `height`, encoded like forPlainCopy; null
    // when SDL could not make it.
    SDL_Surface* prescaled(const SDL_Rect& source, int width, int height, int flip);

private:
    struct Variant {
        SDL_Surface* plain = nullptr;
        SDL_Surface* encoded = nullptr;
    };
    struct Prescaled {
        int x, y, w, h;  // the source rectangle
        int width, height, flip;
        SDL_Surface* surface;
    };
    static constexpr std::size_t MAX_PRESCALED = 8;

    SDL_Surface* readyForPlainCopy(SDL_Surface* surface) const;

    int width_;
    int height_;
    bool opaque_;
    std::array<Variant, 4> variants_;
    std::vector<Prescaled> prescaled_;
    std::size_t nextReplaced_ = 0;
};

// Copies screen-aligned pictures straight into a software target surface (ARGB8888) with SDL's surface
// blitters: opaque pictures as memory copies, transparent ones run-length encoded, tinted, faded or
// scaled ones through SDL's modulating blitters. Blending matches the software renderer's (straight
// alpha "over"); the target must be opaque, since the encoded copy writes opaque alpha.
//
// Drawing obeys the target's clip rectangle. SDL moves a scaled copy's source pixels when it clips the
// copy, so a scaled copy that the clip rectangle cuts is made on a scratch copy of the target, clipped
// only by the target's edges, and the pixels inside the clip rectangle are copied back: a frame drawn
// in parts is the frame drawn whole.
class SurfaceBlitter {
public:
    explicit SurfaceBlitter(SDL_Surface* target) : target_(target) {}
    ~SurfaceBlitter();
    SurfaceBlitter(const SurfaceBlitter&) = delete;
    SurfaceBlitter& operator=(const SurfaceBlitter&) = delete;

    // `source`: pixels of the unflipped picture; `destination`: target pixels; `modulation`: colour
    // and alpha that multiply the picture; `flip` as for SurfacePicture. False when SDL failed.
    bool copy(SurfacePicture& picture, const SDL_Rect& source, const SDL_Rect& destination,
              const SDL_Color& modulation, int flip);

private:
    bool blitScaled(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& destination);

    SDL_Surface* target_;
    SDL_Surface* scratch_ = nullptr;  // of the target's size and format, made on first use
};

}  // namespace engine
