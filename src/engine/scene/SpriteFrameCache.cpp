/*
 * Maps names to sprite frames for the whole program. A sheet is read through FileLookup, parsed
 * into plain records, matched with its texture and stored frame by frame; a later sheet or
 * addSpriteFrame() under the same name replaces the entry. Lookups by picture name try this map
 * first and fall back to TextureCache, and preloading likewise handles sheets before single
 * pictures.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteSheetPlist.h"
#include "engine/scene/TextureCache.h"

#include <filesystem>

namespace engine {

namespace {

Ref<Texture> sheetTexture(const std::string& plist, const std::string& textureFileName) {
    const std::filesystem::path plistPath(FileLookup::instance().fullPath(plist));
    // With no name in the sheet, "ui/sheet_a.plist" asks for "sheet_a.png"; the directory is
    // dropped because the plist's own folder is put in front on the next line.
    const std::string fileName =
        textureFileName.empty() ? std::filesystem::path(plist).replace_extension(".png").filename().string()
                                : textureFileName;
    const std::string besidePlist = (plistPath.parent_path() / fileName).string();
    const std::string& name = FileLookup::instance().exists(besidePlist) ? besidePlist : fileName;
    return TextureCache::instance().addImage(name);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Never deleted, so the frames and textures it holds are not destroyed at program exit.
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::optional<std::string> text = FileLookup::instance().readText(plist);
    if (!text) {
        logError("SpriteFrameCache: sprite sheet not found: " + plist);
        return false;
    }
    const std::optional<SpriteSheet> sheet = parseSpriteSheetPlist(*text);
    if (!sheet) {
        logError("SpriteFrameCache: not a sprite sheet property list: " + plist);
        return false;
    }
    // TextureCache logs the missing texture by name.
    Ref<Texture> texture = sheetTexture(plist, sheet->textureFileName);
    // frames_ is untouched up to here, so a failed load leaves the earlier frames in place.
    if (!texture)
        return false;
    for (const SpriteSheetFrame& f : sheet->frames) {
        Ref<SpriteFrame> frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        if (frame)
            frame->setName(f.name);
        frames_[f.name] = frame;
    }
    return true;
}

Ref<SpriteFrame> SpriteFrameCache::pictureFrame(const std::string& name) const {
    if (Ref<SpriteFrame> frame = getSpriteFrameByName(name))
        return frame;
    // This frame is not stored in frames_; each call that gets here with a loadable picture makes
    // a new one.
    return SpriteFrame::createWithTexture(TextureCache::instance().addImage(name));
}

size_t SpriteFrameCache::preloadSearchPathPictures() {
    const FileLookup& lookup = FileLookup::instance();
    for (const std::string& plist : lookup.namesWithExtension(".plist")) {
        if (plist.starts_with(SHEET_PREFIX))
            addSpriteFramesWithFile(plist);
    }
    size_t singles = 0;
    for (const std::string& picture : lookup.namesWithExtension(".png")) {
        // A sheet's own texture, such as "sheet_a.png", and pictures already known as frames need
        // no separate decoding.
        if (picture.starts_with(SHEET_PREFIX) || frames_.count(picture))
            continue;
        singles += TextureCache::instance().addImage(picture) ? 1 : 0;
    }
    return singles;
}

void SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name) {
    if (frame)
        frames_[name] = std::move(frame);
}

Ref<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // Sprites that hold a Ref to the frame keep showing it.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
