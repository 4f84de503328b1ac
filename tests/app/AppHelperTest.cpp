/*
 * Checks how AppHelper picks a design size and resource directories for a frame from the launch
 * tables. The tests set a frame on the Director, apply a table, and read the outcome back from the
 * Director and the FileLookup. Small handmade tables then pin down the selection rules:
 * directories take the first exact match, sizes the last, and without an exact match the nearest
 * ratio decides. A final test covers the launch sound list.
 */
#include "app/AppHelper.h"
#include "app/LaunchTables.h"
#include "engine/base/FileLookup.h"
#include "engine/platform/Director.h"

#include <gtest/gtest.h>

namespace com::kolta {
namespace {

using Directories = std::vector<std::string>;
const Directories ALL_SIZES{"iphone6plus", "iphone6", "iphone5", "iphonehd", "iphone"};
const Directories RETINA_3_2{"iphonehd", "iphone"};

class AppHelperTest : public testing::Test {
protected:
    // Director and FileLookup are shared by the whole process, so a frame or search path left
    // behind would leak into the next test.
    void TearDown() override {
        engine::Director::instance().reset();
        engine::FileLookup::instance().setSearchPaths({});
    }
    static void setFrame(engine::Size frame) { engine::Director::instance().setFrameSize(frame); }
    static engine::Size designSize() { return engine::Director::instance().getDesignResolutionSize(); }
    static const Directories& searchPaths() { return engine::FileLookup::instance().searchPaths(); }
};

TEST_F(AppHelperTest, LaunchTablesFitEveryScreen) {
    struct Case {
        engine::Size frame;
        engine::Size design;
        // A reference, so it must name one of the constants above; they outlive the table.
        const Directories& directories;
    };
    const Case cases[] = {
        {{1920, 1080}, {1136, 640}, ALL_SIZES},    // 16:9 exactly
        {{800, 480}, {1136, 640}, ALL_SIZES},      // 5:3, equal to 15:9
        {{960, 640}, {1136, 640}, RETINA_3_2},     // 3:2
        {{2048, 1536}, {1136, 640}, ALL_SIZES},    // 4:3: exact for directories, nearest (3:2) for the size
        {{2220, 1080}, {1136, 640}, ALL_SIZES},    // about 2.06: nearest is 16:9
        {{1080, 1920}, {640, 1136}, ALL_SIZES},    // portrait: compared through reciprocals
        {{1000, 1000}, {1136, 640}, ALL_SIZES},    // square is landscape; nearest 3:2 (size), 4:3 (folders)
        {{1279.6f, 800}, {1136, 640}, ALL_SIZES},  // 1279 x 800 is not exactly 16:10; nearest it is
    };
    for (const Case& c : cases) {
        // Names the frame in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(testing::Message() << c.frame.width << " x " << c.frame.height);
        setFrame(c.frame);
        // Starts each row from values that no row expects. A helper that did nothing would
        // otherwise pass on the result of the row before.
        engine::Director::instance().setDesignResolutionSize(1, 1, engine::ResolutionPolicy::FixedWidth);
        engine::FileLookup::instance().setSearchPaths({"stale"});

        AppHelper::setDesignResolutionSizesWithAspectRatios(launchDesignSizeTable());
        AppHelper::setDesignResolutionDirectories(launchResourceDirectoryTable());

        EXPECT_EQ(designSize(), c.design);
        // Fixed width: the whole design width is visible whatever the frame's aspect.
        EXPECT_FLOAT_EQ(engine::Director::instance().getVisibleSize().width, c.design.width);
        EXPECT_EQ(searchPaths(), c.directories);
    }
}

TEST_F(AppHelperTest, EmptyTablesSetNothing) {
    setFrame({1920, 1080});
    // Values that differ from the launch design sizes, so any write by the helper would show.
    engine::Director::instance().setDesignResolutionSize(100, 50, engine::ResolutionPolicy::FixedWidth);
    engine::FileLookup::instance().setSearchPaths({"kept"});
    AppHelper::setDesignResolutionSizesWithAspectRatios({});
    AppHelper::setDesignResolutionDirectories({});
    EXPECT_EQ(designSize(), engine::Size(100, 50));
    EXPECT_EQ(searchPaths(), Directories{"kept"});
}

TEST_F(AppHelperTest, DirectoriesTakeTheFirstExactMatchInRankOrder) {
    // 800 x 480 matches both 5:3 (rank 1) and 15:9 (rank 2): equal values, two keys, rank decides.
    setFrame({800, 480});
    // 800 x 3 and 5 x 480 are both 2400, and 800 x 9 and 15 x 480 are both 7200, so both keys
    // match exactly. The table is written in reverse to show that rank and not writing order
    // counts.
    AppHelper::setDesignResolutionDirectories(
        {{ASPECT_RATIO_15_9, {"second"}}, {ASPECT_RATIO_5_3, {"first"}}});
    EXPECT_EQ(searchPaths(), Directories{"first"});
}

// The opposite of the directory rule: a later exact match replaces an earlier one. Both sizes list
// 16:9, so the one of higher rank stays.
TEST_F(AppHelperTest, SizesTakeTheLastExactMatchInRankOrder) {
    setFrame({1920, 1080});
    // IPHONE_6 (rank 13) is visited after IPHONE_4 (rank 11), whatever the order written.
    AppHelper::setDesignResolutionSizesWithAspectRatios(
        {{RESOLUTION_SIZE_IPHONE_6, {ASPECT_RATIO_16_9}}, {RESOLUTION_SIZE_IPHONE_4, {ASPECT_RATIO_16_9}}});
    EXPECT_EQ(designSize(), engine::Size(1334, 750));
}

// 2220 / 1080 is about 2.06, which is 0.28 away from 16:9 and 0.56 away from 3:2. IPHONE_4 is
// visited first because of its lower rank, and IPHONE_6 at the same distance does not replace it.
TEST_F(AppHelperTest, WithoutAnExactMatchTheFirstNearestWins) {
    setFrame({2220, 1080});
    // Both sizes list 16:9, the nearest ratio; the strict comparison keeps the first one visited.
    AppHelper::setDesignResolutionSizesWithAspectRatios(
        {{RESOLUTION_SIZE_IPHONE_6, {ASPECT_RATIO_16_9}},
         {RESOLUTION_SIZE_IPHONE_4, {ASPECT_RATIO_3_2, ASPECT_RATIO_16_9}}});
    EXPECT_EQ(designSize(), engine::Size(960, 640));
    AppHelper::setDesignResolutionDirectories({{ASPECT_RATIO_3_2, {"far"}}, {ASPECT_RATIO_16_9, {"near"}}});
    EXPECT_EQ(searchPaths(), Directories{"near"});
}

TEST_F(AppHelperTest, TablesAreKeyedByConstantIdentity) {
    const ResourceDirectoryTable table = launchResourceDirectoryTable();
    // Six of the seven ratios have directories; 5:3, rank 1, has none of its own and is served by
    // 15:9.
    EXPECT_EQ(table.size(), 6u);
    EXPECT_EQ(table.count(ASPECT_RATIO_15_9), 1u);
    EXPECT_EQ(table.count(ASPECT_RATIO_5_3), 0u);  // equal in value to 15:9, but another constant
    std::vector<int> ranks;
    for (const auto& entry : table)
        ranks.push_back(entry.first.rank());
    // Iteration runs by ascending rank, which the first-match and last-match rules depend on.
    EXPECT_EQ(ranks, (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST(LaunchSoundsTest, ThirteenSoundsEffectsFirst) {
    const auto& sounds = launchSounds();
    // ASSERT ends the test here on a wrong count, before the fixed index and back() below are
    // used.
    ASSERT_EQ(sounds.size(), 13u);
    EXPECT_EQ(sounds.front().path, "sounds/button.wav");
    EXPECT_EQ(sounds[9].path, "sounds/launched.wav");
    // Indexes 0 to 9 are effects and 10 to 12 are music, so a new effect has to move this
    // boundary.
    for (size_t i = 0; i < sounds.size(); ++i)
        EXPECT_EQ(sounds[i].music, i >= 10) << sounds[i].path;
    EXPECT_EQ(sounds.back().path, "sounds/shopmusic.wav");
}

}  // namespace
}  // namespace com::kolta
