#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// Textures loaded from files, shared by name: the cache keeps each one alive until removed.
class TextureCache {
public:
    // One per process, on purpose: a picture is decoded once for the one renderer and shared by every
    // scene that shows it.
    static TextureCache& instance();

    // The texture of an image file found through FileLookup, loaded on first use; null plus one log
    // line naming the file when it is missing or broken (nothing is cached then). A name asked for
    // before is answered from memory, without looking at the disk, until the search paths change.
    Ref<Texture> addImage(const std::string& name);
    // Null when `name` was never loaded.
    Ref<Texture> getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();

private:
    TextureCache() = default;
    struct NameEntry {
        uint64_t generation;  // FileLookup::generation() when the name was looked up
        Ref<Texture> texture;
    };
    void forgetNamesOf(const Texture* texture);

    std::unordered_map<std::string, Ref<Texture>> textures_;  // by full path
    std::unordered_map<std::string, NameEntry> byName_;       // by the name asked for
};

}  // namespace engine
