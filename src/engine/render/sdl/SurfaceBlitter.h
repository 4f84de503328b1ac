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
// pictures cheap. A part of the picture drawn at the same scaled size twice in a row (a sprite at a
// steady scale) gets a copy prescaled to that size, so later frames copy it unscaled.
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
    // until the same request has come twice in a row.
    SDL_Surface* prescaled(const SDL_Rect& source, int width, int height, int flip);

private:
    struct Variant {
        SDL_Surface* plain = nullptr;
        SDL_Surface* encoded = nullptr;
    };
    struct Prescaled {
        int x, y, w, h;  // the source rectangle
        int width, height, flip;
        SDL_Surface* surface;  // null while it has been asked for only once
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
class SurfaceBlitter {
public:
    explicit SurfaceBlitter(SDL_Surface* target) : target_(target) {}

    // `source`: pixels of the unflipped picture; `destination`: target pixels; `modulation`: colour
    // and alpha that multiply the picture; `flip` as for SurfacePicture. False when SDL failed.
    bool copy(SurfacePicture& picture, const SDL_Rect& source, const SDL_Rect& destination,
              const SDL_Color& modulation, int flip);

private:
    SDL_Surface* target_;
};

}  // namespace engine
