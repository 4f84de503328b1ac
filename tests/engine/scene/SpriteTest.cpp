/*
 * Checks sprites and their textures without a display: pictures are written to disk, loaded
 * through the texture cache or made from raw bytes, and inspected as pixels or as the quads a
 * sprite sends to a recorder. Several tests depend on state shared through the file lookup and the
 * texture cache, namely search paths, density settings and remembered names. The texture cache is
 * therefore emptied after each test, and the density test puts its own settings back.
 */
#include "AssetDirectory.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::AssetDirectory;
using testing::QuadRecorder;

class SpriteTest : public ::testing::Test {
protected:
    // Textures are cached by name for the whole process, and tests may reuse a name with a
    // different picture.
    void TearDown() override { TextureCache::instance().removeAllTextures(); }
    AssetDirectory assets_;
};

TEST_F(SpriteTest, LoadsAPictureFileWithoutADisplay) {
    assets_.writeGradientPNG("pics/fish.png", 4, 2);
    Ref<Sprite> sprite = Sprite::create("pics/fish.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const Texture* texture = sprite->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 4);
    EXPECT_EQ(texture->getPixels().size(), 4u * 2 * 4);
    // Pixels read as red, green, blue, alpha from the high byte down. The gradient adds 10 to red
    // per column and 10 to green per row, so (3, 1) gives 0x1E = 30 and 0x0A = 10, with blue 7 and
    // full alpha.
    EXPECT_EQ(texture->pixelAt(3, 1), 0x1E0A07FFu);
    EXPECT_EQ(texture->pixelAt(0, 0), 0x000007FFu);
}

// A picture of the double-density set has twice the pixels and shows at the size of its plain copy.
TEST_F(SpriteTest, APictureFromADoubleDensityDirectoryShowsAtItsPlainSize) {
    assets_.writeGradientPNG("plain/fish.png", 4, 2);
    assets_.writeGradientPNG("double/fish.png", 8, 4);
    FileLookup& lookup = FileLookup::instance();
    lookup.setSearchPaths({"double", "plain"});
    lookup.setDirectoryScale("double", 2);
    // The scale limit decides which copy is picked: limit 1 passes over the directory of scale 2
    // although it is listed first, limit 2 accepts it. The 8x4 picture is then divided by 2 and
    // shows as 4x2.
    struct Case {
        float limit;
        int textureWidth;
    };
    for (const Case& c : {Case{1, 4}, Case{2, 8}}) {
        lookup.setScaleLimit(c.limit);
        // Both passes ask for the same name, so the cache is emptied to make each one load the
        // copy for its own limit.
        TextureCache::instance().removeAllTextures();
        Ref<Sprite> sprite = Sprite::create("fish.png");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture()->getWidth(), c.textureWidth);
        EXPECT_EQ(sprite->getContentSize(), Size(4, 2)) << c.limit;
        QuadRecorder recorder;
        sprite->visit(recorder, AffineTransform::identity(), DrawState{255, {255, 255, 255}});
        ASSERT_EQ(recorder.quads.size(), 1u);
        // The default anchor is the centre, so a 4x2 picture at the origin spans -2 to 2 and -1 to
        // 1, whatever its density.
        EXPECT_EQ(recorder.quads[0].vertices[0].position, Vec2(-2, -1)) << c.limit;
        EXPECT_EQ(recorder.quads[0].vertices[2].position, Vec2(2, 1)) << c.limit;
        EXPECT_EQ(recorder.quads[0].vertices[2].texCoord, Vec2(1, 0)) << c.limit;
    }
    // The lookup is shared between tests, so the limit and the directory's scale return to 1.
    lookup.setScaleLimit(1);
    lookup.setDirectoryScale("double", 1);
}

// A file that is absent and one that cannot be decoded end alike: no sprite, and a single line
// that contains the name.
TEST_F(SpriteTest, MissingOrBrokenFilesGiveNullAndOneLogLineNamingThem) {
    assets_.writeText("broken.png", "not a picture");
    for (const std::string name : {"absent.png", "broken.png"}) {
        SCOPED_TRACE(name);
        ScopedLogCapture log;
        EXPECT_EQ(Sprite::create(name), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(name), std::string::npos);
    }
}

TEST_F(SpriteTest, TheCacheSharesTexturesByFile) {
    assets_.writeGradientPNG("a.png", 2, 2);
    Ref<Texture> first = TextureCache::instance().addImage("a.png");
    EXPECT_EQ(TextureCache::instance().addImage("a.png"), first);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("a.png"), first);
    // Emptying the cache drops only its own references. The texture lives on through "first", but
    // the key no longer finds it.
    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(TextureCache::instance().getTextureForKey("a.png"), nullptr);
}

// Deleting the file between two requests shows that the second is answered from memory. Setting
// the search paths again discards that answer, even though the list is the same as before.
TEST_F(SpriteTest, ANameAskedForBeforeIsAnsweredWithoutTheDiskUntilTheSearchPathsChange) {
    const std::string path = assets_.writeGradientPNG("pics/b.png", 2, 2);
    FileLookup::instance().setSearchPaths({"pics"});
    Ref<Texture> first = TextureCache::instance().addImage("b.png");
    ASSERT_NE(first, nullptr);
    std::filesystem::remove(path);
    EXPECT_EQ(TextureCache::instance().addImage("b.png"), first);
    // A new search path list looks again (and the file is gone now).
    FileLookup::instance().setSearchPaths({"pics"});
    ScopedLogCapture log;
    EXPECT_EQ(TextureCache::instance().addImage("b.png"), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(SpriteTest, ARemovedTextureIsLoadedAgainByName) {
    assets_.writeGradientPNG("c.png", 2, 2);
    // Holding the first texture keeps its address in use, so the comparison at the end cannot be
    // fooled by a new object placed at the same address.
    Ref<Texture> first = TextureCache::instance().addImage("c.png");
    TextureCache::instance().removeTextureForKey("c.png");
    Ref<Texture> second = TextureCache::instance().addImage("c.png");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(SpriteTest, ReleasedPixelsOfAFileAreDecodedAgainWhenAskedFor) {
    assets_.writeGradientPNG("d.png", 3, 2);
    Ref<Texture> texture = TextureCache::instance().addImage("d.png");
    ASSERT_NE(texture, nullptr);
    const uint64_t version = texture->getVersion();
    texture->releasePixels();
    // Releasing gives up the pixel bytes but not the dimensions; the width can be read without
    // decoding. The next pixel access brings the bytes back.
    EXPECT_TRUE(texture->pixelsReleased());
    EXPECT_EQ(texture->getWidth(), 3);
    EXPECT_EQ(texture->pixelAt(2, 1), 0x140A07FFu);
    EXPECT_FALSE(texture->pixelsReleased());
    EXPECT_EQ(texture->getPixels().size(), 3u * 2 * 4);
    // Decoding again yields the same content, so the version stays. It changes only when
    // updatePixels supplies new content, as a later test checks.
    EXPECT_EQ(texture->getVersion(), version);
    // A pixel buffer has no file to decode again: it keeps its pixels.
    Ref<Texture> buffer = Texture::createWithPixels(1, 1, {1, 2, 3, 4});
    buffer->releasePixels();
    EXPECT_FALSE(buffer->pixelsReleased());
    EXPECT_EQ(buffer->pixelAt(0, 0), 0x01020304u);
}

// Reports its own destruction through the flag it is given, which must outlive it.
class BackendCopy : public TextureBackendData {
public:
    explicit BackendCopy(bool* destroyed) : destroyed_(destroyed) {}
    ~BackendCopy() override { *destroyed_ = true; }

private:
    bool* destroyed_;
};

TEST_F(SpriteTest, PixelBufferTexturesVersionsAndTheBackendSlot) {
    Ref<Texture> texture = Texture::createWithPixels(1, 1, {1, 2, 3, 4});
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelAt(0, 0), 0x01020304u);
    const uint64_t version = texture->getVersion();
    // A 2x1 picture needs 2 * 1 * 4 = 8 bytes, which is what is passed. The dimensions may change
    // with an update.
    EXPECT_TRUE(texture->updatePixels(2, 1, std::vector<uint8_t>(8, 9)));
    EXPECT_NE(texture->getVersion(), version);
    EXPECT_EQ(texture->getWidth(), 2);
    // 2x2 would need 16 bytes, so 3 are refused and the texture keeps its previous 2x1 size.
    EXPECT_FALSE(texture->updatePixels(2, 2, std::vector<uint8_t>(3)));
    EXPECT_EQ(texture->getWidth(), 2);
    {
        ScopedLogCapture log;
        EXPECT_EQ(Texture::createWithPixels(2, 2, {1, 2, 3}), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    bool destroyed = false;
    texture->setBackendData(std::make_unique<BackendCopy>(&destroyed));
    EXPECT_NE(texture->getBackendData(), nullptr);
    // The texture owns its backend data: dropping the last reference destroys both, which sets the
    // flag.
    texture.reset();
    EXPECT_TRUE(destroyed);
}

TEST_F(SpriteTest, DrawsAQuadAroundTheAnchorWithTintFlipsAndTextureCoordinates) {
    Ref<Sprite> sprite =
        Sprite::createWithTexture(Texture::createWithPixels(4, 2, std::vector<uint8_t>(32, 255)));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 50);
    // Flipping leaves the vertex positions alone and swaps texture coordinates instead. Unflipped,
    // the bottom left is (0, 1) because the second coordinate grows downwards in the picture; a
    // horizontal flip makes it (1, 1).
    struct Case {
        bool flipX, flipY;
        Vec2 uvBottomLeft, uvTopRight;
    };
    for (const Case& c : {Case{false, false, {0, 1}, {1, 0}}, Case{true, false, {1, 1}, {0, 0}},
                          Case{false, true, {0, 0}, {1, 1}}, Case{true, true, {1, 0}, {0, 1}}}) {
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        QuadRecorder recorder;
        sprite->visit(recorder, AffineTransform::identity(), DrawState{128, {255, 0, 255}});
        ASSERT_EQ(recorder.quads.size(), 1u);
        const auto& v = recorder.quads[0].vertices;
        EXPECT_EQ(recorder.quads[0].texture, sprite->getTexture());
        // A 4x2 sprite centred on (100, 50) reaches from (98, 49) to (102, 51).
        EXPECT_EQ(v[0].position, Vec2(98, 49));
        EXPECT_EQ(v[2].position, Vec2(102, 51));
        EXPECT_EQ(v[0].texCoord, c.uvBottomLeft);
        EXPECT_EQ(v[2].texCoord, c.uvTopRight);
        // The inherited tint becomes the vertex colour and the inherited opacity of 128 its alpha.
        EXPECT_EQ(v[0].color, (Color4B{255, 0, 255, 128}));
    }
}

// A sprite without a texture can still be visited; it emits no quad and has zero size.
TEST_F(SpriteTest, AnEmptySpriteDrawsNothing) {
    Ref<Sprite> sprite = Sprite::create();
    QuadRecorder recorder;
    sprite->visit(recorder, AffineTransform::identity(), DrawState{});
    EXPECT_TRUE(recorder.quads.empty());
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

}  // namespace
}  // namespace engine
