/*
 * Reads image files into tightly packed RGBA bytes and writes such bytes out as PNG, using SDL
 * surfaces as the step in between. Each surface is freed before its function returns.
 */
#include "engine/scene/ImageFile.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace engine {

std::optional<RgbaImage> loadImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return std::nullopt;
    // Whatever the file's layout, convert to bytes R, G, B, A in memory order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own surface, so the source can go whether or not that succeeded.
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    RgbaImage image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    // SDL rows may end in padding, so the pitch can exceed rowBytes. At width 3 a row has 12
    // bytes; with a pitch of 16, one single copy would shift every later row.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.pixels.data() + y * rowBytes,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool savePNG(const RgbaImage& image, const std::string& path) {
    // SDL reads width × height × 4 bytes from the buffer whatever its size.
    if (image.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
        logError("image: cannot save " + path + ": the pixels do not match " + std::to_string(image.width) +
                 " x " + std::to_string(image.height));
        return false;
    }
    // The surface borrows the image's buffer without copying it, so freeing the surface leaves the
    // pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("image: cannot save " + path + ": " + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        logError("image: cannot save " + path + ": " + IMG_GetError());
    return saved;
}

}  // namespace engine
