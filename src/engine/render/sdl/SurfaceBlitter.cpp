/*
 * Draws pictures into a software surface with SDL's surface blits, preparing surfaces on demand so
 * that repeated copies are cheap. SurfaceBlitter::copy() first moves the source rectangle into
 * mirrored coordinates. An untinted, unfaded copy then uses a surface the SurfacePicture keeps
 * ready, at original size or prescaled; anything else, or a failure to get that surface, blits the
 * plain variant with modulation set. Blend mode and modulation stay on a surface between calls, so
 * each path that shares the plain variant sets them again before blitting.
 */
#include "engine/render/sdl/SurfaceBlitter.h"

#include <SDL.h>
#include <cstring>

namespace engine {
namespace {

// Bits that combine into a variant index from 0 to 3; 3 mirrors both ways.
constexpr int FLIP_X = 1;
constexpr int FLIP_Y = 2;

// Returns a new surface the caller must free, or null. Pixels move as whole 32-bit values, so the
// original must have four bytes per pixel.
SDL_Surface* mirrored(SDL_Surface* original, int flip) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, original->w, original->h, 32, original->format->format);
    if (!out)
        return nullptr;
    for (int y = 0; y < original->h; ++y) {
        // With height 3, output row 0 reads row 2 when flipped. Rows are located by pitch because
        // they may be padded.
        const int fromRow = (flip & FLIP_Y) ? original->h - 1 - y : y;
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(original->pixels) +
                                                           static_cast<size_t>(fromRow) * original->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y) * out->pitch);
        if (flip & FLIP_X) {
            for (int x = 0; x < original->w; ++x)
                to[x] = from[original->w - 1 - x];
        } else {
            std::memcpy(to, from, static_cast<size_t>(original->w) * 4);
        }
    }
    return out;
}

}  // namespace

// The wrapper only borrows `rgba`; the conversion makes the picture's own copy, so the caller's
// buffer need not outlive the constructor.
SurfacePicture::SurfacePicture(int width, int height, const uint8_t* rgba, int pitch, bool opaque,
                               uint32_t pixelFormat)
    : width_(width), height_(height), opaque_(opaque) {
    SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                              pitch, SDL_PIXELFORMAT_RGBA32);
    if (!wrapped)
        return;
    variants_[0].plain = SDL_ConvertSurfaceFormat(wrapped, pixelFormat, 0);
    SDL_FreeSurface(wrapped);
}

// SDL_FreeSurface ignores null, so variants never requested need no check.
SurfacePicture::~SurfacePicture() {
    for (Variant& v : variants_) {
        SDL_FreeSurface(v.plain);
        SDL_FreeSurface(v.encoded);
    }
    for (Prescaled& p : prescaled_)
        SDL_FreeSurface(p.surface);
}

// Mirrored variants are made from variant 0 at first request. If that fails the slot stays null
// and the next request tries again.
SDL_Surface* SurfacePicture::plain(int flip) {
    Variant& v = variants_[static_cast<size_t>(flip & 3)];
    if (!v.plain && variants_[0].plain)
        v.plain = mirrored(variants_[0].plain, flip);
    return v.plain;
}

SDL_Surface* SurfacePicture::readyForPlainCopy(SDL_Surface* surface) const {
    if (opaque_) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    } else {
        // SDL encodes on the first blit, for the destination's format, and keeps only the runs.
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(surface, 1);
    }
    return surface;
}

SDL_Surface* SurfacePicture::forPlainCopy(int flip) {
    if (opaque_) {
        SDL_Surface* surface = plain(flip);
        if (!surface)
            return nullptr;
        // copy() may have left a tint or fade on this shared surface.
        SDL_SetSurfaceColorMod(surface, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(surface, 255);
        return readyForPlainCopy(surface);
    }
    Variant& v = variants_[static_cast<size_t>(flip & 3)];
    if (!v.encoded) {
        SDL_Surface* original = plain(flip);
        // Encoding gets its own duplicate because mirrored() and the scaled blits still need the
        // plain variant's pixels.
        v.encoded = original ? SDL_DuplicateSurface(original) : nullptr;
        if (!v.encoded)
            return nullptr;
        SDL_SetSurfaceColorMod(v.encoded, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(v.encoded, 255);
        readyForPlainCopy(v.encoded);
    }
    return v.encoded;
}

// `source` is in the coordinates of the flipped picture. The cache owns the result, which lasts
// only until its slot is replaced.
SDL_Surface* SurfacePicture::prescaled(const SDL_Rect& source, int width, int height, int flip) {
    for (const Prescaled& p : prescaled_) {
        if (p.x == source.x && p.y == source.y && p.w == source.w && p.h == source.h && p.width == width &&
            p.height == height && p.flip == flip)
            return p.surface;
    }
    // Made at the first request, so that a picture looks the same at its first frame as at later ones.
    SDL_Surface* original = plain(flip);
    SDL_Surface* surface =
        original ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, original->format->format) : nullptr;
    if (!surface)
        return nullptr;
    // Without blending, alpha is copied along with colour; blending onto the new, empty surface
    // would darken translucent pixels.
    SDL_SetSurfaceBlendMode(original, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(original, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(original, 255);
    SDL_Rect from = source;
    SDL_BlitScaled(original, &from, surface, nullptr);
    readyForPlainCopy(surface);
    const Prescaled made{source.x, source.y, source.w, source.h, width, height, flip, surface};
    if (prescaled_.size() < MAX_PRESCALED) {
        prescaled_.push_back(made);
    } else {
        // A full cache replaces its slots in turn, wrapping round after the last.
        SDL_FreeSurface(prescaled_[nextReplaced_].surface);
        prescaled_[nextReplaced_] = made;
        nextReplaced_ = (nextReplaced_ + 1) % MAX_PRESCALED;
    }
    return surface;
}

SurfaceBlitter::~SurfaceBlitter() {
    SDL_FreeSurface(scratch_);
}

namespace {

// Copies the pixels of `area` from one surface to the same place of another of the same format.
void copyArea(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& area) {
    for (int y = area.y; y < area.y + area.h; ++y) {
        std::memcpy(static_cast<Uint8*>(to.pixels) + static_cast<size_t>(y) * to.pitch + area.x * 4,
                    static_cast<const Uint8*>(from.pixels) + static_cast<size_t>(y) * from.pitch + area.x * 4,
                    static_cast<size_t>(area.w) * 4);
    }
}

}  // namespace

// Scaling straight into a clipped target makes SDL recompute the source rectangle, which can shift
// the sampled pixels. When the clip cuts the picture, it is scaled in scratch_ instead and only
// the part inside the clip is copied back.
bool SurfaceBlitter::blitScaled(SDL_Surface* picture, const SDL_Rect& source, const SDL_Rect& destination) {
    SDL_Rect from = source, to = destination;
    SDL_Rect clip;
    SDL_GetClipRect(target_, &clip);
    const SDL_Rect bounds{0, 0, target_->w, target_->h};
    SDL_Rect visible, drawn;
    // Nothing to draw counts as success.
    if (!SDL_IntersectRect(&destination, &bounds, &visible) || !SDL_IntersectRect(&visible, &clip, &drawn))
        return true;
    if (SDL_RectEquals(&visible, &drawn))
        return SDL_BlitScaled(picture, &from, target_, &to) == 0;
    if (!scratch_ || scratch_->w != target_->w || scratch_->h != target_->h) {
        SDL_FreeSurface(scratch_);
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, target_->w, target_->h, 32, target_->format->format);
        if (!scratch_)
            return false;
    }
    // The picture may blend, so scratch_ needs the target's current pixels beneath it.
    copyArea(*target_, *scratch_, visible);
    if (SDL_BlitScaled(picture, &from, scratch_, &to) != 0)
        return false;
    copyArea(*scratch_, *target_, drawn);
    return true;
}

bool SurfaceBlitter::copy(SurfacePicture& picture, const SDL_Rect& source, const SDL_Rect& destination,
                          const SDL_Color& modulation, int flip) {
    SDL_Rect from = source;
    // In a picture 100 wide, a source at x 10 with width 20 starts at 100 - 10 - 20 = 70 once
    // mirrored.
    if (flip & FLIP_X)
        from.x = picture.width() - source.x - source.w;
    if (flip & FLIP_Y)
        from.y = picture.height() - source.y - source.h;
    SDL_Rect to = destination;
    const bool tinted = modulation.r != 255 || modulation.g != 255 || modulation.b != 255;
    const bool faded = modulation.a != 255;
    const bool scaled = from.w != to.w || from.h != to.h;
    if (!tinted && !faded) {
        SDL_Surface* ready = scaled ? picture.prescaled(from, to.w, to.h, flip) : picture.forPlainCopy(flip);
        if (ready)
            return SDL_BlitSurface(ready, scaled ? nullptr : &from, target_, &to) == 0;
    }
    SDL_Surface* plain = picture.plain(flip);
    if (!plain)
        return false;
    // Even an opaque picture must blend when faded, or its alpha would not let the target show
    // through.
    SDL_SetSurfaceBlendMode(plain, picture.opaque() && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(plain, modulation.r, modulation.g, modulation.b);
    SDL_SetSurfaceAlphaMod(plain, modulation.a);
    return scaled ? blitScaled(plain, from, to) : SDL_BlitSurface(plain, &from, target_, &to) == 0;
}

}  // namespace engine
