#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/RgbaImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whatever a drawing backend keeps for a texture (an uploaded copy, say). The texture owns it and
// destroys it with itself; the backend compares getVersion() with what it uploaded to notice changes.
class TextureBackendData {
public:
    virtual ~TextureBackendData() = default;
};

// Decoded pixels in memory: RGBA, 8 bits per channel, straight alpha, rows from the top, no padding.
// Needs no display; the render backend uploads it lazily.
class Texture : public RefCounted {
public:
    // Decodes an image file found through FileLookup; null plus one log line naming the file when it is
    // missing or cannot be decoded. Its scale is that of the directory it was found in.
    static Ref<Texture> createFromFile(const std::string& name);
    // The texture of `image`, decoded from `path` (where FileLookup found `name`); null plus the same
    // log line when the file could not be decoded (no image).
    static Ref<Texture> createFromDecoded(const std::string& name, const std::string& path,
                                          std::optional<RgbaImage> image);
    // `rgba` must hold width * height * 4 bytes; null plus a log line otherwise.
    static Ref<Texture> createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    bool init(int width, int height, std::vector<uint8_t> rgba);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The size in pixels.
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Pixels per design unit: 2 for a picture of the double-density set, else 1.
    float getScale() const { return scale_; }
    // The pixels; decoded from the file again when releasePixels() dropped them.
    const std::vector<uint8_t>& getPixels() const;
    // One pixel (x right, y down) as 0xRRGGBBAA; 0 outside the texture.
    uint32_t pixelAt(int x, int y) const;

    // Replaces the pixels (the size may change) and bumps the version. False (and nothing changes)
    // when the buffer size is wrong.
    bool updatePixels(int width, int height, std::vector<uint8_t> rgba);
    // Replaces the `width` x `height` pixels at (x, y) with `rgba` (rows from the top, no padding) and
    // bumps the version, remembering which part changed. False (and nothing changes) when the part strays
    // outside the texture.
    bool updateRegion(int x, int y, int width, int height, const uint8_t* rgba);
    // Frees the CPU copy of a texture loaded from a file (a drawing backend calls it once the GPU holds
    // the picture); getPixels() and pixelAt() decode the file again if ever asked. Pixel-buffer
    // textures keep their pixels.
    void releasePixels();
    bool pixelsReleased() const { return released_; }

    // Changes whenever the pixels do; unique across all textures of the process.
    uint64_t getVersion() const { return version_; }
    // The version at which the pixels in the part at (x, y) last changed: getVersion() for a texture
    // changed only as a whole, older for a part that updateRegion left alone since.
    uint64_t versionWithin(int x, int y, int width, int height) const;
    // The parts changed after `version`, each once; false when the whole texture may have changed since.
    struct Region {
        int x, y, width, height;
    };
    bool regionsChangedSince(uint64_t version, std::vector<Region>& regions) const;

    // The file it was loaded from (full path), empty for pixel-buffer textures.
    const std::string& getPath() const { return path_; }

    TextureBackendData* getBackendData() const { return backendData_.get(); }
    void setBackendData(std::unique_ptr<TextureBackendData> data) { backendData_ = std::move(data); }

private:
    int width_ = 0;
    int height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable bool released_ = false;
    uint64_t version_ = 0;
    // The version of the last change of every pixel, and the parts changed since with the version of
    // each one's last change (one entry a part; distinct parts are few: the slots of a sheet).
    uint64_t wholeVersion_ = 0;
    struct RegionChange {
        Region region;
        uint64_t version;
    };
    std::vector<RegionChange> regionChanges_;
    float scale_ = 1;
    std::string path_;
    std::unique_ptr<TextureBackendData> backendData_;
};

}  // namespace engine
