#include "engine/scene/ImageFile.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<RgbaImage> loadImageFile(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return std::nullopt;
    // Whatever the file's layout, the bytes become R, G, B, A in memory order. Direct layouts convert
    // straight into the image's buffer: no second full-size surface, which matters for the large sheets
    // (decoded side by side on worker threads). A palette needs SDL's surface conversion.
    SDL_Surface* source = loaded;
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!source)
            return std::nullopt;
    }
    RgbaImage image(source->w, source->h);
    SDL_LockSurface(source);
    const int converted =
        SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), source->w * 4);
    SDL_UnlockSurface(source);
    SDL_FreeSurface(source);
    if (converted != 0)
        return std::nullopt;
    return image;
}

void initImageDecoding() {
    // SDL fills its table of functions at its first call and SDL_image readies its decoders at theirs.
    SDL_ClearError();
    IMG_Init(IMG_INIT_PNG);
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
