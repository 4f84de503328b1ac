#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteSheetPlist.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
    // the middle of play; returns how many single pictures it loaded. The files are decoded side by side
    // on worker threads (see TextureCache::decodeAhead); this returns when all are in.
    size_t preloadSearchPathPictures();
    // The same, but returns at once: the sheets and pictures join the caches as their decodes finish, at
    // installPreloaded() or at the first lookup of one of their names (which waits for that file alone),
    // so no lookup ever misses a picture still being decoded. Files already under way are left to run.
    void startPreloadingSearchPathPictures();
    // Adds the sheets and pictures whose decodes finished; true when none is still under way.
    bool installPreloaded();
    // Whether the screens load the pictures in the background (a window: its frames go on meanwhile)
    // rather than wait for them where they are first needed (headless runs and tests, whose frames must
    // not depend on the machine's speed). Off by default.
    void setPreloadInBackground(bool on) { preloadInBackground_ = on; }
    bool preloadsInBackground() const { return preloadInBackground_; }
    static constexpr const char* SHEET_PREFIX = "sheet_";
    // Null when unknown (no log: callers decide whether that is an error). A frame of a sheet still
    // being decoded is waited for.
    Ref<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    // A sheet whose picture is being decoded: its frames join when the picture does.
    struct PendingSheet {
        std::string plist;
        std::string textureName;
        SpriteSheet sheet;
        bool holds(const std::string& frameName) const;
    };
    // Reads the plist of a sheet and names its picture; nullopt (after one log line) when it is broken.
    static std::optional<PendingSheet> readSheet(const std::string& plist);
    void addFrames(const SpriteSheet& sheet, const Ref<Texture>& texture) const;
    // Adds the frames of pending_[index] (waiting for its picture) and forgets it.
    void installSheet(size_t index) const;

    // Lookups complete the sheets under way, so these change in const lookups too.
    mutable std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    mutable std::vector<PendingSheet> pending_;
    bool preloadInBackground_ = false;
};

}  // namespace engine
