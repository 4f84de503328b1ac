/*
 * Loads each picture through three maps: byName_ answers repeated names, textures_ shares one
 * texture per full path, and ahead_ lists names whose decode was handed to the queue. A name moves
 * from ahead_ to byName_ in install, which addImage calls on demand and installDecoded calls for
 * finished decodes. Entries carry the FileLookup generation they were resolved under, so a change
 * of search paths makes them stale without clearing anything.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/DecodeQueue.h"

#include <iterator>
#include <vector>

namespace engine {

// Never deleted, so no destructor runs at exit; the workers are ended by calling stopDecoding().
TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache;
    return *cache;
}

TextureCache::TextureCache() : decoder_(std::make_unique<DecodeQueue>(decodeThreadCount())) {}

// Keyed by full path, so two names for one file share a texture and a search-path change is honoured.
Ref<Texture> TextureCache::addImage(const std::string& name) {
    const uint64_t generation = FileLookup::instance().generation();
    // The texture may be null here: install() records a failed decode so that it is not tried
    // again under this generation.
    if (auto known = byName_.find(name); known != byName_.end() && known->second.generation == generation)
        return known->second.texture;
    if (ahead_.count(name))
        return install(name);
    const std::string path = FileLookup::instance().fullPath(name);
    Ref<Texture> texture;
    // An empty path skips the map, and createFromFile then logs the missing file.
    if (auto it = path.empty() ? textures_.end() : textures_.find(path); it != textures_.end()) {
        texture = it->second;
    } else {
        texture = Texture::createFromFile(name);
        if (!texture)
            return nullptr;
        textures_[texture->getPath()] = texture;
    }
    byName_[name] = {generation, texture};
    return texture;
}

bool TextureCache::decodeAhead(const std::string& name) {
    const uint64_t generation = FileLookup::instance().generation();
    // True means there is nothing to start, not that a texture exists: a recorded failure counts
    // as well.
    if (auto known = byName_.find(name); known != byName_.end() && known->second.generation == generation)
        return true;
    if (ahead_.count(name))
        return true;
    const std::string path = FileLookup::instance().fullPath(name);
    if (path.empty()) {
        logError("Texture: image file not found: " + name);
        return false;
    }
    // Another name already loaded this file, so the name is just tied to that texture.
    if (auto it = textures_.find(path); it != textures_.end()) {
        byName_[name] = {generation, it->second};
        return true;
    }
    ahead_[name] = {generation, path};
    decoder_->add(path);
    return true;
}

bool TextureCache::decoding(const std::string& name) const {
    return ahead_.count(name) != 0;
}

Ref<Texture> TextureCache::install(const std::string& name) {
    // The entry must leave ahead_ before addImage() below, which would otherwise find it and call
    // install() again without end.
    const AheadEntry entry = ahead_.extract(name).mapped();
    std::optional<RgbaImage> image = decoder_->take(entry.path);
    // The search paths changed meanwhile: the name may mean another file now.
    if (entry.generation != FileLookup::instance().generation())
        return addImage(name);
    Ref<Texture> texture;
    // The file may have been loaded under another name during the decode; that texture wins, so
    // both names share it.
    if (auto it = textures_.find(entry.path); it != textures_.end()) {
        texture = it->second;
    } else {
        texture = Texture::createFromDecoded(name, entry.path, std::move(image));
        if (texture)
            textures_[entry.path] = texture;
    }
    // A file that cannot be decoded is logged once: the name answers null until the search paths change.
    byName_[name] = {entry.generation, texture};
    return texture;
}

size_t TextureCache::installDecoded() {
    // Names are collected first because install() erases from ahead_, which would break the loop
    // over it. The copies also outlive the erased keys.
    std::vector<std::string> done;
    for (const auto& [name, entry] : ahead_) {
        if (decoder_->done(entry.path))
            done.push_back(name);
    }
    for (const std::string& name : done)
        install(name);
    return ahead_.size();
}

void TextureCache::holdDecodes(bool on) {
    decoder_->hold(on);
}

void TextureCache::stopDecoding() {
    decoder_->stop();
    ahead_.clear();
}

void TextureCache::forgetNamesOf(const Texture* texture) {
    for (auto it = byName_.begin(); it != byName_.end();)
        it = it->second.texture.get() == texture ? byName_.erase(it) : std::next(it);
}

// Does not wait for decodes: a file still being decoded ahead gives null unless it was already
// loaded.
Ref<Texture> TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(FileLookup::instance().fullPath(name));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto it = textures_.find(FileLookup::instance().fullPath(name));
    if (it == textures_.end())
        return;
    // byName_ holds references too; left there, they would keep the texture alive and addImage()
    // would go on returning it.
    forgetNamesOf(it->second.get());
    textures_.erase(it);
}

void TextureCache::removeAllTextures() {
    stopDecoding();
    textures_.clear();
    byName_.clear();
}

}  // namespace engine
