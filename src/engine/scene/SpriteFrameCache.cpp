/*
 * Maps names to sprite frames cut from sprite sheets, loading a sheet either at once or in two
 * steps. In the two-step path the property list is parsed first and waits in pending_ while its
 * texture decodes; installing the sheet then puts its frames into frames_. Looking up a name that
 * a waiting sheet holds installs that sheet on the spot, so callers need not wait for preloading
 * to end.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteSheetPlist.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// The picture of a sheet: its "textureFileName", else the plist's name with ".png"; beside the plist
// first, then by its plain name.
std::string sheetTextureName(const std::string& plist, const std::string& textureFileName) {
    const std::filesystem::path plistPath(FileLookup::instance().fullPath(plist));
    // Without a texture name, "ui/menu.plist" gives "menu.png": filename() drops the directory,
    // which the next step puts back from the plist's full path.
    const std::string fileName =
        textureFileName.empty() ? std::filesystem::path(plist).replace_extension(".png").filename().string()
                                : textureFileName;
    const std::string besidePlist = (plistPath.parent_path() / fileName).string();
    return FileLookup::instance().exists(besidePlist) ? besidePlist : fileName;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::PendingSheet::holds(const std::string& frameName) const {
    return std::any_of(sheet.frames.begin(), sheet.frames.end(),
                       [&](const SpriteSheetFrame& f) { return f.name == frameName; });
}

std::optional<SpriteFrameCache::PendingSheet> SpriteFrameCache::readSheet(const std::string& plist) {
    const std::optional<std::string> text = FileLookup::instance().readText(plist);
    if (!text) {
        logError("SpriteFrameCache: sprite sheet not found: " + plist);
        return std::nullopt;
    }
    std::optional<SpriteSheet> sheet = parseSpriteSheetPlist(*text);
    if (!sheet) {
        logError("SpriteFrameCache: not a sprite sheet property list: " + plist);
        return std::nullopt;
    }
    std::string textureName = sheetTextureName(plist, sheet->textureFileName);
    return PendingSheet{plist, std::move(textureName), std::move(*sheet)};
}

// A name already present is overwritten, so of two sheets sharing a frame name the one added last
// wins.
void SpriteFrameCache::addFrames(const SpriteSheet& sheet, const Ref<Texture>& texture) const {
    for (const SpriteSheetFrame& f : sheet.frames) {
        Ref<SpriteFrame> frame = SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize);
        if (frame)
            frame->setName(f.name);
        frames_[f.name] = frame;
    }
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const std::optional<PendingSheet> sheet = readSheet(plist);
    if (!sheet)
        return false;
    // TextureCache logs the missing texture by name.
    Ref<Texture> texture = TextureCache::instance().addImage(sheet->textureName);
    if (!texture)
        return false;
    addFrames(sheet->sheet, texture);
    return true;
}

void SpriteFrameCache::installSheet(size_t index) const {
    // The sheet leaves pending_ before its texture loads, so it is gone whether or not loading
    // succeeds; the recursive lookup and the preload loops rely on this to end. Later sheets move
    // down one index.
    const PendingSheet sheet = std::move(pending_[index]);
    pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(index));
    // A picture that could not be decoded has been logged; its frames stay unknown, so lookups fall
    // back to the single pictures of those names, as after a failed synchronous load.
    if (Ref<Texture> texture = TextureCache::instance().addImage(sheet.textureName))
        addFrames(sheet.sheet, texture);
}

// A sheet's frame wins over a single file of the same name, and the lookup may install a waiting
// sheet before the file is tried.
Ref<SpriteFrame> SpriteFrameCache::pictureFrame(const std::string& name) const {
    if (Ref<SpriteFrame> frame = getSpriteFrameByName(name))
        return frame;
    return SpriteFrame::createWithTexture(TextureCache::instance().addImage(name));
}

void SpriteFrameCache::startPreloadingSearchPathPictures() {
    const FileLookup& lookup = FileLookup::instance();
    // Sheets go first: the picture loop below asks pending_ which names they hold, so that a
    // picture packed in a waiting sheet is not also decoded alone.
    for (const std::string& plist : lookup.namesWithExtension(".plist")) {
        if (!plist.starts_with(SHEET_PREFIX))
            continue;
        const bool underWay = std::any_of(pending_.begin(), pending_.end(),
                                          [&](const PendingSheet& sheet) { return sheet.plist == plist; });
        if (underWay)
            continue;
        std::optional<PendingSheet> sheet = readSheet(plist);
        if (sheet && TextureCache::instance().decodeAhead(sheet->textureName))
            pending_.push_back(std::move(*sheet));
    }
    for (const std::string& picture : lookup.namesWithExtension(".png")) {
        const bool inSheet = frames_.count(picture) ||
                             std::any_of(pending_.begin(), pending_.end(),
                                         [&](const PendingSheet& sheet) { return sheet.holds(picture); });
        if (!picture.starts_with(SHEET_PREFIX) && !inSheet)
            TextureCache::instance().decodeAhead(picture);
    }
}

bool SpriteFrameCache::installPreloaded() {
    const size_t underWay = TextureCache::instance().installDecoded();
    // No increment after an install, because erasing moves the next sheet into slot i. With A, B,
    // C waiting and only B still decoding, A is installed at 0, B is passed over, and C is
    // installed at 1.
    for (size_t i = 0; i < pending_.size();) {
        if (TextureCache::instance().decoding(pending_[i].textureName))
            ++i;
        else
            installSheet(i);
    }
    return underWay == 0 && pending_.empty();
}

size_t SpriteFrameCache::preloadSearchPathPictures() {
    startPreloadingSearchPathPictures();
    // Emptying pending_ here means the loop below need only check frames_ to know what the sheets
    // supplied. The returned count covers single pictures that loaded, not sheets.
    while (!pending_.empty())
        installSheet(0);
    size_t singles = 0;
    for (const std::string& picture : FileLookup::instance().namesWithExtension(".png")) {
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
    if (auto it = frames_.find(name); it != frames_.end())
        return it->second;
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].holds(name)) {
            installSheet(i);
            // Searches again instead of giving up, since another waiting sheet may hold the same
            // name if this one's texture failed. Each pass has one sheet fewer, so the recursion
            // ends.
            return getSpriteFrameByName(name);
        }
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Waiting sheets go too, or a later lookup could install one and bring its frames back.
    pending_.clear();
}

}  // namespace engine
