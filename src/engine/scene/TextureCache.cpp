/*
 * Shares one texture per image file through two maps. The map by full path decides which texture a
 * file has, while the map by requested name lets addImage() skip the path lookup as long as the
 * FileLookup generation is unchanged. Both hold references, so removal has to clear both.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/FileLookup.h"

#include <iterator>

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache;
    return *cache;
}

// Keyed by full path, so two names for one file share a texture and a search-path change is honoured.
Ref<Texture> TextureCache::addImage(const std::string& name) {
    const uint64_t generation = FileLookup::instance().generation();
    if (auto known = byName_.find(name); known != byName_.end() && known->second.generation == generation)
        return known->second.texture;
    const std::string path = FileLookup::instance().fullPath(name);
    Ref<Texture> texture;
    // An unresolved name skips the map and goes to createFromFile(), which logs the failure.
    if (auto it = path.empty() ? textures_.end() : textures_.find(path); it != textures_.end()) {
        texture = it->second;
    } else {
        texture = Texture::createFromFile(name);
        if (!texture)
            return nullptr;
        textures_[texture->getPath()] = texture;
    }
    // This also overwrites an entry left from an older generation.
    byName_[name] = {generation, texture};
    return texture;
}

void TextureCache::forgetNamesOf(const Texture* texture) {
    for (auto it = byName_.begin(); it != byName_.end();)
        it = it->second.texture.get() == texture ? byName_.erase(it) : std::next(it);
}

Ref<Texture> TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileLookup::instance().fullPath(name));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(FileLookup::instance().fullPath(name));
    if (it == textures_.end())
        return;
    // Several names may lead to this texture; any left behind would let addImage() keep returning
    // it.
    forgetNamesOf(it->second.get());
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    byName_.clear();
}

}  // namespace engine
