#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace engine {

// Sprite frames by name, loaded from sprite sheets. Holds each frame (and so its texture) until removed.
class SpriteFrameCache {
public:
    // One per process, on purpose: the sheets are loaded once at the splash and every scene draws from
    // them.
    static SpriteFrameCache& instance();

    // Loads the frames of an XML plist found through FileLookup. Its texture ("textureFileName", else
    // the plist's name with ".png") is looked up beside the plist first, then by its plain name. False
    // plus one log line when the plist or its texture is missing or broken; frames already known under
    // the same names are replaced.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name);
    // The frame of the picture `name`: a sheet frame of that name, else the whole texture of the image
    // file (see TextureCache::addImage); null when neither exists.
    Ref<SpriteFrame> pictureFrame(const std::string& name) const;
    // Loads every sprite sheet of the search paths (SHEET_PREFIX*.plist, written by the asset build),
    // then decodes every other ".png" there that no sheet holds, so that no picture is first decoded in
    // the middle of play; returns how many single pictures it loaded.
    size_t preloadSearchPathPictures();
    static constexpr const char* SHEET_PREFIX = "sheet_";
    // Null when unknown (no log: callers decide whether that is an error).
    Ref<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

}  // namespace engine
