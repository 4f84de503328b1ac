/*
 * Tests sprite sheets from the plist text to the drawn quad and the running animation. frameEntry
 * and sheetPlist build the sheet text, the fixture writes it beside a 16x8 picture, and the tests
 * load it through SpriteFrameCache and look at the resulting frames, sprites and textures. The
 * preloading tests place a single picture with the same name as a frame next to the sheet and use
 * the texture width to tell which one was taken. SpriteFrameCache and TextureCache are shared by
 * all tests of the process, so the fixture empties both after each test.
 */
#include "AssetDirectory.h"
#include "engine/action/Animate.h"
#include "engine/base/FileLookup.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::AssetDirectory;
using testing::QuadRecorder;

// One key and dictionary pair for the frames dictionary; several can be joined by plain
// concatenation. Values go in unchecked and unescaped, which is how a malformed rectangle gets
// into a sheet.
std::string frameEntry(const std::string& name, const std::string& frame, bool rotated,
                       const std::string& offset, const std::string& source) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + source + "</string></dict>";
}

// The texture is named without a folder and found beside the sheet: sheets/animation.plist names
// animation.png and gets sheets/animation.png. The declared size is fixed, so sheet pictures are
// written 16x8.
std::string sheetPlist(const std::string& frames, const std::string& texture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
           "version=\"1.0\"><dict><key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>" +
           texture + "</string><key>size</key><string>{16,8}</string></dict></dict></plist>";
}

// Supplies one sheet with a plain frame, a frame that is both rotated and trimmed, and one whose
// rectangle cannot be parsed. The bad entry must be left out without spoiling the rest of the
// sheet.
class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets_.writeGradientPNG("sheets/animation.png", 16, 8);
        assets_.writeText("sheets/animation.plist",
                          sheetPlist(frameEntry("fish_1.png", "{{0,0},{4,2}}", false, "{0,0}", "{4,2}") +
                                         frameEntry("fish_2.png", "{{4,0},{6,3}}", true, "{1,-1}", "{10,5}") +
                                         frameEntry("bad.png", "{{oops}}", false, "{0,0}", "{1,1}"),
                                     "animation.png"));
    }
    void TearDown() override {
        // Tests reuse names such as fish_1.png for different rectangles, so a frame left in the
        // cache could answer for the next test's sheet.
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
    }

    AssetDirectory assets_;
};

TEST_F(SpriteSheetTest, LoadsFramesWithTheirGeometry) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/animation.plist"));
    Ref<SpriteFrame> plain = SpriteFrameCache::instance().getSpriteFrameByName("fish_1.png");
    Ref<SpriteFrame> turned = SpriteFrameCache::instance().getSpriteFrameByName("fish_2.png");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_EQ(plain->getRect(), Rect(0, 0, 4, 2));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOffset(), Vec2(1, -1));
    EXPECT_EQ(turned->getOriginalSize(), Size(10, 5));
    // Both frames must share one texture, not hold a copy each.
    EXPECT_EQ(plain->getTexture(), turned->getTexture());
    EXPECT_EQ(plain->getTexture()->getWidth(), 16);
}

TEST_F(SpriteSheetTest, PreloadingTakesTheSheetsAndPicturesByFileNameComeFromThem) {
    assets_.writeGradientPNG("pics/sheet_play.png", 16, 8);
    assets_.writeText(
        "pics/sheet_play.plist",
        sheetPlist(frameEntry("fish_1.png", "{{4,2},{4,2}}", false, "{0,0}", "{4,2}"), "sheet_play.png"));
    // The single pictures stay beside their sheet; only those no sheet holds are decoded on their own.
    assets_.writeGradientPNG("pics/fish_1.png", 4, 2);
    assets_.writeGradientPNG("pics/single.png", 2, 2);
    FileLookup::instance().setSearchPaths({"pics"});

    EXPECT_EQ(SpriteFrameCache::instance().preloadSearchPathPictures(), 1u);
    EXPECT_TRUE(TextureCache::instance().getTextureForKey("single.png"));
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("fish_1.png"));

    Ref<Sprite> fromSheet = Sprite::create("fish_1.png");
    ASSERT_NE(fromSheet, nullptr);
    // The width decides where the picture came from: 16 is the sheet, while the single file is 4
    // wide. The content size is 4x2 either way and could not tell them apart.
    EXPECT_EQ(fromSheet->getTexture()->getWidth(), 16);
    EXPECT_EQ(fromSheet->getContentSize(), Size(4, 2));
    EXPECT_EQ(fromSheet->getPictureName(), "fish_1.png");
    Ref<Sprite> single = Sprite::create("single.png");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getPictureName(), "single.png");
    EXPECT_EQ(Sprite::createWithTexture(Texture::createWithPixels(1, 1, {1, 2, 3, 4}))->getPictureName(), "");
}

TEST_F(SpriteSheetTest, SpritesFromFrameNames) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/animation.plist"));
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("fish_2.png");
    ASSERT_NE(sprite, nullptr);
    // The size is that of the untrimmed source, 10x5, not of the 6x3 part stored in the sheet.
    EXPECT_EQ(sprite->getContentSize(), Size(10, 5));
    ScopedLogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("nope.png"), std::string::npos);
}

TEST_F(SpriteSheetTest, ARotatedTrimmedFrameDrawsUprightAtItsOffset) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/animation.plist"));
    Ref<Sprite> sprite = Sprite::createWithSpriteFrameName("fish_2.png");
    // With the anchor in the corner and an identity transform, the recorded positions are the
    // sprite's own coordinates.
    sprite->setAnchorPoint({0, 0});
    QuadRecorder recorder;
    sprite->visit(recorder, AffineTransform::identity(), DrawState{});
    ASSERT_EQ(recorder.quads.size(), 1u);
    const auto& v = recorder.quads[0].vertices;
    // 6x3 stored part, centred in 10x5 and moved by (1, -1).
    EXPECT_EQ(v[0].position, Vec2(3, 0));
    EXPECT_EQ(v[2].position, Vec2(9, 3));
    // Stored turned clockwise in a 3x6 region at (4, 0) of a 16x8 texture.
    EXPECT_EQ(v[0].texCoord, Vec2(4 / 16.0f, 0));
    // From corner 0 to corner 1 the texture coordinate moves 6 texels down and none across. The
    // long side of the frame thus runs along the height of the stored region, which undoes the
    // turn.
    EXPECT_EQ(v[1].texCoord, Vec2(4 / 16.0f, 6 / 8.0f));
    EXPECT_EQ(v[2].texCoord, Vec2(7 / 16.0f, 6 / 8.0f));
    EXPECT_EQ(v[3].texCoord, Vec2(7 / 16.0f, 0));
}

// Three kinds of failure: a file that does not exist, XML that breaks off, and a sound sheet whose
// picture is absent. In the last case the frame entry itself is valid, so x.png must be held back
// because of the picture.
TEST_F(SpriteSheetTest, BadSheetsAreReportedOnceAndAddNothing) {
    assets_.writeText("broken.plist", "<plist><dict><key>frames</key>");
    assets_.writeText(
        "lonely.plist",
        sheetPlist(frameEntry("x.png", "{{0,0},{1,1}}", false, "{0,0}", "{1,1}"), "missing.png"));
    for (const std::string name : {"absent.plist", "broken.plist", "lonely.plist"}) {
        SCOPED_TRACE(name);
        ScopedLogCapture log;
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(name));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("x.png"), nullptr);
}

TEST_F(SpriteSheetTest, AnimateShowsEachFrameForItsDelay) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheets/animation.plist"));
    assets_.writeGradientPNG("loose.png", 2, 2);
    // Two names are frames of the sheet and the third is a file of its own, so one animation can
    // mix both sources.
    Ref<Animation> animation = Animation::createFromFiles({"fish_1.png", "fish_2.png", "loose.png"}, 0.25f);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.75f);
    HeadlessRunner runner;
    Ref<Scene> scene = Scene::create();
    Ref<Sprite> sprite = Sprite::create();
    scene->addChild(sprite);
    runner.run(scene);
    sprite->runAction(Animate::create(animation));
    std::vector<Size> sizes;
    for (int frame = 1; frame <= 46; ++frame) {
        runner.step();
        // At 60 steps a second a delay of 0.25 s lasts 15 steps. The samples lie on both sides of
        // each change: steps 14 and 15, then 29 and 30. Steps 45 and 46 show that the last picture
        // stays when the action ends.
        if (frame == 1 || frame == 14 || frame == 15 || frame == 29 || frame == 30 || frame == 45 ||
            frame == 46) {
            sizes.push_back(sprite->getContentSize());
        }
    }
    EXPECT_EQ(sizes, (std::vector<Size>{{4, 2}, {4, 2}, {10, 5}, {10, 5}, {2, 2}, {2, 2}, {2, 2}}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteSheetTest, AnimationsWithMissingPartsAreRefused) {
    ScopedLogCapture log;
    EXPECT_EQ(Animation::createFromFiles({"absent.png"}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create({}, 0.1f), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
}

// The sheet of the preloading tests: fish_1.png is a frame of it, and also a single picture of its own
// beside it (as the asset build leaves them), which only a failed sheet should ever show.
void writePlaySheet(const AssetDirectory& assets) {
    assets.writeGradientPNG("pics/sheet_play.png", 16, 8);
    assets.writeText(
        "pics/sheet_play.plist",
        sheetPlist(frameEntry("fish_1.png", "{{4,2},{4,2}}", false, "{0,0}", "{4,2}"), "sheet_play.png"));
    assets.writeGradientPNG("pics/fish_1.png", 4, 2);
    assets.writeGradientPNG("pics/single.png", 2, 3);
    // With the folder as search path, the pictures are asked for by bare name, which is also how
    // the frame is named. That makes fish_1.png ambiguous between sheet and file.
    FileLookup::instance().setSearchPaths({"pics"});
}

TEST_F(SpriteSheetTest, PicturesAskedForBeforeTheirDecodeIsDoneAreWaitedForNeverMissed) {
    writePlaySheet(assets_);
    // Holding the decodes makes the race repeatable: the sprites below are asked for at a moment
    // when the preloading is certainly unfinished.
    TextureCache::instance().holdDecodes(true);
    SpriteFrameCache::instance().startPreloadingSearchPathPictures();
    EXPECT_FALSE(SpriteFrameCache::instance().installPreloaded());
    EXPECT_TRUE(TextureCache::instance().decoding("single.png"));

    Ref<Sprite> fromSheet = Sprite::create("fish_1.png");
    Ref<Sprite> single = Sprite::create("single.png");
    // Released before the first ASSERT, which would leave the test early on failure and keep the
    // shared cache on hold for later tests.
    TextureCache::instance().holdDecodes(false);

    ASSERT_NE(fromSheet, nullptr);
    EXPECT_EQ(fromSheet->getTexture()->getWidth(), 16);
    EXPECT_EQ(fromSheet->getContentSize(), Size(4, 2));
    // Compared with a fresh decode of the file, because a blank texture of the right size would
    // pass the checks above.
    EXPECT_EQ(fromSheet->getTexture()->getPixels(),
              loadImageFile(assets_.root() / "pics/sheet_play.png")->pixels);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getTexture()->getPixels(), loadImageFile(assets_.root() / "pics/single.png")->pixels);
    EXPECT_TRUE(SpriteFrameCache::instance().installPreloaded());
    EXPECT_FALSE(TextureCache::instance().decoding("single.png"));
}

TEST_F(SpriteSheetTest, ABrokenOrMissingSheetPictureIsOneLineAndItsFramesComeFromTheirOwnFiles) {
    struct Case {
        const char* name;
        bool missing;
        const char* logged;
    };
    for (const Case& c :
         {Case{"broken", false, "cannot decode image file"}, Case{"missing", true, "not found"}}) {
        SCOPED_TRACE(c.name);
        // Writes the whole set anew for each case, as the previous one damaged or removed the
        // sheet's picture.
        writePlaySheet(assets_);
        std::filesystem::remove(assets_.root() / "pics/sheet_play.png");
        if (!c.missing)
            assets_.writeText("pics/sheet_play.png", "not a picture");
        ScopedLogCapture log;

        SpriteFrameCache::instance().startPreloadingSearchPathPictures();
        Ref<Sprite> fish = Sprite::create("fish_1.png");
        EXPECT_TRUE(Sprite::create("single.png"));
        // A failed sheet must not keep the preloading open for ever; it still counts as finished.
        EXPECT_TRUE(SpriteFrameCache::instance().installPreloaded());

        ASSERT_NE(fish, nullptr);
        // A width of 4 means the frame's own file was used instead of the 16-wide sheet.
        EXPECT_EQ(fish->getTexture()->getWidth(), 4);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("sheet_play.png"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
        // TearDown runs only after both cases, so the second would otherwise find the pictures of
        // the first still cached.
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
    }
}

}  // namespace
}  // namespace engine
