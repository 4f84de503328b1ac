#include "engine/scene/TextureCache.h"

#include "engine/base/FileLookup.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache;
    return *cache;
}

// Keyed by full path, so two names for one file share a texture and a search-path change is honoured.
Ref<Texture> TextureCache::addImage(const std::string& name) {
    const std::string path = FileLookup::instance().fullPath(name);
    if (!path.empty()) {
        if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    }
    Ref<Texture> texture = Texture::createFromFile(name);
    if (texture) textures_[texture->getPath()] = texture;
    return texture;
}

size_t TextureCache::preloadSearchPathImages() {
    for (const std::string& name : FileLookup::instance().namesWithExtension(".png"))
        addImage(name);
    return textures_.size();
}

Ref<Texture> TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileLookup::instance().fullPath(name));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(FileLookup::instance().fullPath(name)); }

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
