#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

// Textures loaded from files, shared by name: the cache keeps each one alive until removed.
class TextureCache {
public:
    static TextureCache& instance();

    // The texture of an image file found through FileLookup, loaded on first use; null plus one log
    // line naming the file when it is missing or broken (nothing is cached then).
    Ref<Texture> addImage(const std::string& name);
    // Loads every ".png" the search paths and the resource root hold, so that no picture is first
    // decoded in the middle of play; returns how many are cached afterwards.
    size_t preloadSearchPathImages();
    // Null when `name` was never loaded.
    Ref<Texture> getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();

private:
    TextureCache() = default;
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
