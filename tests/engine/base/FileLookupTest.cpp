/*
 * Checks how the shared file lookup turns a name into a file. The fixture writes files with the
 * same names into several directories, and their contents name the place they came from, so
 * reading one shows which directory won. Root and search paths are saved before each test and put
 * back after it, whereas the density test undoes its own scale settings.
 */
#include "TempDir.h"
#include "engine/base/FileLookup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FileLookupTest : public testing::Test {
protected:
    void SetUp() override {
        // Has to run before the setters below, which overwrite these values.
        saved_ = {lookup().resourceRoot(), lookup().searchPaths()};
        root_.write("a.txt", "root a");
        root_.write("hd/a.txt", "hd a");
        root_.write("sd/a.txt", "sd a");
        root_.write("sd/b.txt", "sd b");
        root_.write("sounds/c.wav", "root c");
        root_.write("hd/sounds/c.wav", "hd c");
        outside_.write("abs/d.txt", "outside d");
        lookup().setResourceRoot(root_.path());
        // Searched in this order, with the root last. Relative entries lie under the root, while
        // the third is an absolute path outside it.
        lookup().setSearchPaths({"hd", "sd", outside_.file("abs")});
    }
    void TearDown() override {
        lookup().setResourceRoot(saved_.first);
        lookup().setSearchPaths(saved_.second);
    }
    static FileLookup& lookup() { return FileLookup::instance(); }

    TempDir root_;
    TempDir outside_;
    std::pair<std::string, std::vector<std::string>> saved_;
};

TEST_F(FileLookupTest, FirstSearchPathHitWinsThenTheRoot) {
    struct Case {
        std::string name;
        std::string expectedContents;  // empty: not found
    };
    // a.txt exists in three places and hd wins, b.txt is missing from hd and comes from sd, and
    // d.txt is reachable only through the absolute entry.
    const Case cases[] = {
        {"a.txt", "hd a"},
        {"b.txt", "sd b"},
        {"sounds/c.wav", "hd c"},
        {"d.txt", "outside d"},
        {"missing.txt", ""},
        {"hd", ""},  // a directory is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookup().exists(c.name), !c.expectedContents.empty());
        const auto text = lookup().readText(c.name);
        if (c.expectedContents.empty()) {
            EXPECT_EQ(lookup().fullPath(c.name), "");
            EXPECT_FALSE(text.has_value());
        } else {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.expectedContents);
        }
    }
}

TEST_F(FileLookupTest, WithoutSearchPathsOnlyTheRootIsSearched) {
    lookup().setSearchPaths({});
    EXPECT_EQ(lookup().fullPath("a.txt"), root_.file("a.txt"));
    EXPECT_EQ(lookup().readText("sounds/c.wav"), "root c");
    // b.txt exists only in sd, which is no longer searched.
    EXPECT_FALSE(lookup().exists("b.txt"));
}

TEST_F(FileLookupTest, NamesWithAnExtensionAreListedOnceFromEveryPlace) {
    root_.write("hd/x.png", "");
    root_.write("sd/x.png", "");
    root_.write("sd/y.png", "");
    root_.write("z.png", "");
    root_.write("hd/sounds/deep.png", "");  // only what lies directly inside a search path
    outside_.write("abs/w.png", "");
    // x.png lies in two directories but is listed once, and the names come back sorted whatever
    // place they came from.
    EXPECT_EQ(lookup().namesWithExtension(".png"),
              (std::vector<std::string>{"w.png", "x.png", "y.png", "z.png"}));
    // The only WAV files are inside sounds subfolders, so the list is empty.
    EXPECT_EQ(lookup().namesWithExtension(".wav"), std::vector<std::string>{});
}

// "hd" as a double-density directory: lookups reach it only once the scale limit allows two pixels per unit.
TEST_F(FileLookupTest, DenserDirectoriesAreSkippedUntilTheScaleLimitAllowsThem) {
    lookup().setDirectoryScale("hd", 2);
    struct Case {
        float limit;
        std::string contents;
        float scale;
    };
    // With limit 1, hd is passed over and sd supplies a.txt at scale 1. With limit 2, hd comes
    // first again and its path reports scale 2.
    for (const Case& c : {Case{1, "sd a", 1}, Case{2, "hd a", 2}}) {
        lookup().setScaleLimit(c.limit);
        const std::string path = lookup().fullPath("a.txt");
        EXPECT_EQ(lookup().readText("a.txt").value_or(""), c.contents) << c.limit;
        EXPECT_EQ(lookup().scaleOfPath(path), c.scale) << c.limit;
    }
    lookup().setScaleLimit(1);
    // Without hd the name falls through to the root, because sd has no such file.
    EXPECT_EQ(lookup().readText("sounds/c.wav").value_or(""), "root c");
    // TearDown restores only the root and the search paths, so the scale has to be reset here.
    lookup().setDirectoryScale("hd", 1);
}

TEST_F(FileLookupTest, AbsoluteNamesAreUsedAsTheyAre) {
    EXPECT_EQ(lookup().fullPath(root_.file("sd/b.txt")), root_.file("sd/b.txt"));
    // A missing absolute name gives an empty path and does not fall back to the search paths.
    EXPECT_EQ(lookup().fullPath(root_.file("nope.txt")), "");
}

TEST_F(FileLookupTest, ReadBytesReturnsBinaryContentsExactly) {
    // The explicit length keeps the embedded zero byte, which would otherwise end the string after
    // four characters.
    const std::string binary("\x89PNG\0\r\n\xff", 8);
    root_.write("pic.png", binary);
    const auto bytes = lookup().readBytes("pic.png");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, std::vector<uint8_t>(binary.begin(), binary.end()));
    EXPECT_FALSE(lookup().readBytes("missing.png").has_value());
}

}  // namespace
}  // namespace engine
