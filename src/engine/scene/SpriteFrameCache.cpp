#include "engine/scene/SpriteFrameCache.h"

#include <filesystem>

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteSheetPlist.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

Ref<Texture> sheetTexture(const std::string& plist, const std::string& textureFileName) {
    const std::filesystem::path plistPath(FileLookup::instance().fullPath(plist));
    const std::string fileName =
        textureFileName.empty() ? std::filesystem::path(plist).replace_extension(".png").filename().string()
                                : textureFileName;
    const std::string besidePlist = (plistPath.parent_path() / fileName).string();
    const std::string& name = FileLookup::instance().exists(besidePlist) ? besidePlist : fileName;
    return TextureCache::instance().addImage(name);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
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
    if (!texture) return false;
    for (const SpriteSheetFrame& f : sheet->frames) {
        frames_[f.name] = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(Ref<SpriteFrame> frame, const std::string& name) {
    if (frame) frames_[name] = std::move(frame);
}

Ref<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

}  // namespace engine
