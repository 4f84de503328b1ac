// Every asset name the game uses resolves the way the game looks it up: files through FileLookup with
// the launch search paths, sprite-sheet frame names through the SpriteFrameCache, sounds as the audio
// does (a WAV name whose WAV is absent plays its Ogg copy: the music ships as Ogg alone).
#include "LaunchSearchPaths.h"
#include "SourceAssetScan.h"
#include "engine/audio/SoundFiles.h"
#include "engine/base/FileLookup.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {
namespace {

bool resolves(const std::string& name) {
    if (name.starts_with("sounds/"))
        return !engine::SoundFiles().resolve(name).empty();
    return engine::FileLookup::instance().exists(name) ||
           engine::SpriteFrameCache::instance().getSpriteFrameByName(name) != nullptr;
}

// Names the game builds at run time as prefix + n + ".png", n = 1..count.
struct NumberedNames {
    std::string prefix;
    int count;
};

std::vector<NumberedNames> builtNamePatterns() {
    std::vector<NumberedNames> patterns{
        {"ani_diver_", 4},      {"ani_cable_", 2},        {"ani_seaweed_", 4},      {"ani_toxic_torpedo_", 2},
        {"ani_electric_", 2},   {"img_shark_1_elec_", 2}, {"img_shark_3_elec_", 2}, {"ani_shark_logo_", 2},
        {"ani_shark_over_", 2}, {"coin_animation_", 6},   {"img_explosion_", 4},    {"img_slow_badge_", 6},
    };
    for (int kind = 1; kind <= 4; ++kind) {
        patterns.push_back({"ani_shark_" + std::to_string(kind) + "_", 4});
        patterns.push_back({"ani_shark_" + std::to_string(kind) + "_attack_", 4});
    }
    return patterns;
}

class AssetNamesTest : public ::testing::Test {
protected:
    void SetUp() override { useLaunchSearchPaths(); }
};

TEST_F(AssetNamesTest, LaunchOnA1136x640ScreenSearchesThePictureDirectory) {
    const auto& paths = engine::FileLookup::instance().searchPaths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "iphonehd"), paths.end());
}

TEST_F(AssetNamesTest, EveryNameWrittenInTheGameSourcesResolves) {
    const std::filesystem::path source = DEEPFIN_SOURCE_DIR;
    // Directories that do not exist are skipped silently by the scan, which is one way the count
    // checked below could fall short.
    const auto literals = assetLiteralsInTrees(
        {source / "game", source / "screens", source / "app", source / "data", source / "services"});
    // A scan that reads nothing would pass vacuously; the game names dozens of assets.
    ASSERT_GE(literals.size(), 40u) << "the source scan found too few asset names";
    // Expectations let the loop go on after a failure, so one run reports every unresolved name
    // with its file and line.
    for (const AssetLiteral& literal : literals)
        EXPECT_TRUE(resolves(literal.name)) << literal.file << ":" << literal.line << ": " << literal.name;
}

TEST_F(AssetNamesTest, EveryNameTheGameBuildsFromAPatternResolves) {
    for (const NumberedNames& pattern : builtNamePatterns()) {
        // Numbering starts at 1 and includes the count itself.
        for (int n = 1; n <= pattern.count; ++n) {
            const std::string name = pattern.prefix + std::to_string(n) + ".png";
            EXPECT_TRUE(resolves(name)) << name;
        }
    }
}

TEST(SourceAssetScanTest, KeepsWholeNamesAndLeavesOutEverythingElse) {
    const std::string source = R"SRC(
        auto a = Sprite::create("img_coin.png");      // "commented.png"
        /* "blocked.png" */ const char q = '"'; playEffect("sounds/button.wav");
        auto frames = numbered("ani_shark_" + kind + "_");
        auto b = prefix + "1.png";
        auto d = "https://example.com/shot.png";
        auto e = "expects a file name ending in .png";
        auto f = ".png";
        int g = 1'000; auto h = Label::create("", "fonts/UTM American Sans.ttf", 24);
        load("Bom.csb"); sheet("animation.plist");
    )SRC";
    std::vector<std::string> names;
    // Joining name and line as "img_coin.png@2" lets one vector comparison check the names, their
    // line numbers and their order.
    for (const AssetLiteral& literal : assetLiteralsInText(source, "fixture.cpp"))
        names.push_back(literal.name + "@" + std::to_string(literal.line));
    EXPECT_EQ(names, (std::vector<std::string>{"img_coin.png@2", "sounds/button.wav@3",
                                               "fonts/UTM American Sans.ttf@9", "Bom.csb@10",
                                               "animation.plist@10"}));
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
