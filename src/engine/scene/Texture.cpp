/*
 * Keeps a picture's pixels in memory along with a record of which part changed when. Pixels come
 * from a decoded file or a caller's buffer through updatePixels, and updateRegion patches parts of
 * them. Both draw a fresh number from one counter; versionWithin and regionsChangedSince compare
 * these numbers, so a backend can tell which parts are stale. A texture with a path may drop its
 * pixels in releasePixels, and getPixels decodes them again on demand.
 */
#include "engine/scene/Texture.h"

#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/scene/ImageFile.h"

#include <algorithm>

namespace engine {

namespace {

// Starts at 1, so a texture's initial version 0 is older than any change. The increment takes no
// lock: pixel changes must stay on one thread.
uint64_t nextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

// Beyond this many distinct changed parts a texture counts as changed as a whole.
constexpr size_t MAX_REGION_CHANGES = 256;

// The ranges are half-open: a part at x 0 of width 16 does not overlap one starting at x 16.
bool overlaps(const Texture::Region& a, int x, int y, int width, int height) {
    return a.x < x + width && x < a.x + a.width && a.y < y + height && y < a.y + a.height;
}

// The signs are checked first because a negative size would become huge as size_t. A 2 x 3 picture
// needs 24 bytes.
bool sizeMatches(int width, int height, const std::vector<uint8_t>& rgba) {
    return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * height * 4;
}

}  // namespace

Ref<Texture> Texture::createFromFile(const std::string& name) {
    const std::string path = FileLookup::instance().fullPath(name);
    if (path.empty()) {
        logError("Texture: image file not found: " + name);
        return nullptr;
    }
    return createFromDecoded(name, path, loadImageFile(path));
}

Ref<Texture> Texture::createFromDecoded(const std::string& name, const std::string& path,
                                        std::optional<RgbaImage> image) {
    if (!image) {
        logError("Texture: cannot decode image file: " + name);
        return nullptr;
    }
    Ref<Texture> texture = createWithPixels(image->width, image->height, std::move(image->pixels));
    if (texture) {
        // A non-empty path is what later allows releasePixels() to drop the pixels.
        texture->path_ = path;
        texture->scale_ = FileLookup::instance().scaleOfPath(path);
    }
    return texture;
}

Ref<Texture> Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    return makeInitialized(new Texture, width, height, std::move(rgba));
}

bool Texture::init(int width, int height, std::vector<uint8_t> rgba) {
    if (!updatePixels(width, height, std::move(rgba))) {
        logError("Texture: pixel buffer does not match " + std::to_string(width) + "x" +
                 std::to_string(height));
        return false;
    }
    return true;
}

bool Texture::updatePixels(int width, int height, std::vector<uint8_t> rgba) {
    if (!sizeMatches(width, height, rgba))
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    released_ = false;
    version_ = nextVersion();
    // Every recorded region is older than this change, so the list can be emptied.
    wholeVersion_ = version_;
    regionChanges_.clear();
    return true;
}

bool Texture::updateRegion(int x, int y, int width, int height, const uint8_t* rgba) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_)
        return false;
    // Brings released pixels back first, so that the patch lands in a full picture.
    std::vector<uint8_t>& pixels = const_cast<std::vector<uint8_t>&>(getPixels());
    for (int row = 0; row < height; ++row) {
        std::copy_n(rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4,
                    pixels.begin() + ((static_cast<ptrdiff_t>(y) + row) * width_ + x) * 4);
    }
    version_ = nextVersion();
    // Rewriting the very same rectangle renews its entry instead of adding one; a rectangle that
    // merely overlaps gets its own.
    for (RegionChange& change : regionChanges_) {
        const Region& r = change.region;
        if (r.x == x && r.y == y && r.width == width && r.height == height) {
            change.version = version_;
            return true;
        }
    }
    if (regionChanges_.size() < MAX_REGION_CHANGES) {
        regionChanges_.push_back({{x, y, width, height}, version_});
    } else {
        // The 257th distinct part ends up here: the list starts afresh and the whole texture
        // counts as changed now.
        wholeVersion_ = version_;
        regionChanges_.clear();
    }
    return true;
}

uint64_t Texture::versionWithin(int x, int y, int width, int height) const {
    uint64_t version = wholeVersion_;
    for (const RegionChange& change : regionChanges_) {
        // With the whole at version 5 and overlapping parts at 7 and 9, the answer is 9.
        if (change.version > version && overlaps(change.region, x, y, width, height))
            version = change.version;
    }
    return version;
}

bool Texture::regionsChangedSince(uint64_t version, std::vector<Region>& regions) const {
    regions.clear();
    if (wholeVersion_ > version)
        return false;
    for (const RegionChange& change : regionChanges_) {
        if (change.version > version)
            regions.push_back(change.region);
    }
    return true;
}

const std::vector<uint8_t>& Texture::getPixels() const {
    if (released_) {
        std::optional<RgbaImage> image = loadImageFile(path_);
        // The size must match, since width_ and height_ stay as they are and pixel offsets are
        // computed from them.
        if (image && image->width == width_ && image->height == height_) {
            pixels_ = std::move(image->pixels);
        } else {
            // The file changed or vanished since: transparent pixels of the known size.
            logError("Texture: cannot decode " + path_ + " again");
            pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
        }
        // Cleared after a failure too, so the file is not tried and logged again at each call.
        released_ = false;
    }
    return pixels_;
}

void Texture::releasePixels() {
    if (path_.empty() || released_)
        return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    released_ = true;
}

uint32_t Texture::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const uint8_t* p = &getPixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    // Bytes FF 80 00 FF become 0xFF8000FF.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace engine
