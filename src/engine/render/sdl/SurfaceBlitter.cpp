#include "engine/render/sdl/SurfaceBlitter.h"

#include <SDL.h>
#include <cstring>

namespace engine {
namespace {

constexpr int FLIP_X = 1;
constexpr int FLIP_Y = 2;

SDL_Surface* mirrored(SDL_Surface* original, int flip) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, original->w, original->h, 32, original->format->format);
    if (!out)
        return nullptr;
    for (int y = 0; y < original->h; ++y) {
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

SurfacePicture::~SurfacePicture() {
    for (Variant& v : variants_) {
        SDL_FreeSurface(v.plain);
        SDL_FreeSurface(v.encoded);
    }
    for (Prescaled& p : prescaled_)
        SDL_FreeSurface(p.surface);
}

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
        SDL_SetSurfaceColorMod(surface, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(surface, 255);
        return readyForPlainCopy(surface);
    }
    Variant& v = variants_[static_cast<size_t>(flip & 3)];
    if (!v.encoded) {
        SDL_Surface* original = plain(flip);
        v.encoded = original ? SDL_DuplicateSurface(original) : nullptr;
        if (!v.encoded)
            return nullptr;
        SDL_SetSurfaceColorMod(v.encoded, 255, 255, 255);
        SDL_SetSurfaceAlphaMod(v.encoded, 255);
        readyForPlainCopy(v.encoded);
    }
    return v.encoded;
}

SDL_Surface* SurfacePicture::prescaled(const SDL_Rect& source, int width, int height, int flip) {
    for (Prescaled& p : prescaled_) {
        if (p.x != source.x || p.y != source.y || p.w != source.w || p.h != source.h || p.width != width ||
            p.height != height || p.flip != flip) {
            continue;
        }
        if (!p.surface) {
            SDL_Surface* original = plain(flip);
            p.surface = original
                            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, original->format->format)
                            : nullptr;
            if (!p.surface)
                return nullptr;
            SDL_SetSurfaceBlendMode(original, SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(original, 255, 255, 255);
            SDL_SetSurfaceAlphaMod(original, 255);
            SDL_Rect from = source;
            SDL_BlitScaled(original, &from, p.surface, nullptr);
            readyForPlainCopy(p.surface);
        }
        return p.surface;
    }
    // A new size: remember it, and prescale only if it comes again.
    const Prescaled request{source.x, source.y, source.w, source.h, width, height, flip, nullptr};
    if (prescaled_.size() < MAX_PRESCALED) {
        prescaled_.push_back(request);
    } else {
        SDL_FreeSurface(prescaled_[nextReplaced_].surface);
        prescaled_[nextReplaced_] = request;
        nextReplaced_ = (nextReplaced_ + 1) % MAX_PRESCALED;
    }
    return nullptr;
}

bool SurfaceBlitter::copy(SurfacePicture& picture, const SDL_Rect& source, const SDL_Rect& destination,
                          const SDL_Color& modulation, int flip) {
    SDL_Rect from = source;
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
    SDL_SetSurfaceBlendMode(plain, picture.opaque() && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(plain, modulation.r, modulation.g, modulation.b);
    SDL_SetSurfaceAlphaMod(plain, modulation.a);
    const int status =
        scaled ? SDL_BlitScaled(plain, &from, target_, &to) : SDL_BlitSurface(plain, &from, target_, &to);
    return status == 0;
}

}  // namespace engine
