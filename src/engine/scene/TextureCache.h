#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class DecodeQueue;

// Textures loaded from files, shared by name: the cache keeps each one alive until removed.
class TextureCache {
public:
    // One per process, on purpose: a picture is decoded once for the one renderer and shared by every
    // scene that shows it.
    static TextureCache& instance();

    // The texture of an image file found through FileLookup, loaded on first use; null plus one log
    // line naming the file when it is missing or broken (nothing is cached then). A name asked for
    // before is answered from memory, without looking at the disk, until the search paths change.
    // A name being decoded ahead is waited for (see decodeAhead).
    Ref<Texture> addImage(const std::string& name);
    // Starts decoding the image file of `name` on a worker thread (see DecodeQueue) unless it is loaded
    // or under way already, and returns at once. The texture joins the cache at installDecoded() or at
    // the first addImage(name), which waits for it; a file that cannot be decoded is logged once then
    // and answered with null until the search paths change. False (after one log line) when the file
    // is missing.
    bool decodeAhead(const std::string& name);
    // Whether `name` is being decoded ahead and has not joined the cache yet.
    bool decoding(const std::string& name) const;
    // Adds the pictures decoded ahead that are done; returns how many are still under way.
    size_t installDecoded();
    // While on, no decode ahead begins (see DecodeQueue::hold): for tests of pictures asked for early.
    void holdDecodes(bool on);
    // Waits for the decodes under way and drops the queued ones (at exit, so that no worker outlives
    // the program's resources).
    void stopDecoding();
    // Null when `name` was never loaded.
    Ref<Texture> getTextureForKey(const std::string& name) const;
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();

private:
    TextureCache();
    struct NameEntry {
        uint64_t generation;  // FileLookup::generation() when the name was looked up
        Ref<Texture> texture;
    };
    struct AheadEntry {
        uint64_t generation;
        std::string path;
    };
    void forgetNamesOf(const Texture* texture);
    // Takes the decode of `name` (waiting for it) into the cache.
    Ref<Texture> install(const std::string& name);

    std::unordered_map<std::string, Ref<Texture>> textures_;  // by full path
    std::unordered_map<std::string, NameEntry> byName_;       // by the name asked for
    std::unordered_map<std::string, AheadEntry> ahead_;       // by name: decodes not installed yet
    std::unique_ptr<DecodeQueue> decoder_;
};

}  // namespace engine
