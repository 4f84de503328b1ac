#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opens TrueType fonts through SDL_ttf, once per (file, pixel size), and keeps them open for the life of
// the process. Needs no display. Font names are resolved through FileLookup.
class FontCache {
public:
    // One per process, on purpose: it is SDL_ttf's only user, starting the library before the first font
    // and shutting it down after the last, and every label of the one renderer shares its open fonts.
    static FontCache& instance();

    // The font, or null after one log line naming the file when it is missing or unreadable.
    TTF_Font* font(const std::string& fontFile, int pixelSize);

private:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool ensureInitialised();

    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
