/*
 * Hands out open font handles keyed by file name and pixel size, and returns the same pointer to
 * later requests for the same pair. SDL_ttf is started by the first request that misses the map,
 * not at construction. A failed start, lookup or open stores nothing, so the next request for that
 * pair tries again.
 */
#include "engine/render/text/sdl/FontCache.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    // The cache is the only user of SDL_ttf, so it closes its fonts and shuts the library down last.
    for (auto& entry : fonts_)
        TTF_CloseFont(entry.second);
    fonts_.clear();
    if (initialised_)
        TTF_Quit();
}

bool FontCache::ensureInitialised() {
    if (initialised_)
        return true;
    if (TTF_Init() != 0) {
        logError(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
        return false;
    }
    initialised_ = true;
    return true;
}

TTF_Font* FontCache::font(const std::string& fontFile, int pixelSize) {
    // The key holds the name as the caller wrote it, before lookup, so two spellings of one file
    // get separate handles.
    const auto key = std::make_pair(fontFile, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    if (!ensureInitialised())
        return nullptr;
    const std::string path = FileLookup::instance().fullPath(fontFile);
    if (path.empty()) {
        logError("text: font not found: " + fontFile);
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        logError("text: cannot open font " + fontFile + ": " + TTF_GetError());
        return nullptr;
    }
    fonts_.emplace(key, font);
    // The cache keeps ownership, and callers share the handle: an outline or alignment set on it
    // stays for the next user.
    return font;
}

}  // namespace engine
