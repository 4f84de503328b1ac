/*
 * Checks the frame timing figures: how percentiles are picked from a list, and how added frames
 * end up in the summaries, the text report and the file. A FrameStats gathers frames through add,
 * whether or not open succeeded.
 */
#include "TempDir.h"
#include "TextFile.h"
#include "engine/platform/FrameStats.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FrameStatsTest, PercentilesAreNearestRanks) {
    struct Case {
        std::vector<double> values;
        FrameStats::Summary expected;
    };
    std::vector<double> hundred;
    // Filled from 100 down to 1, so the right ranks come out only if the values are put in order
    // first.
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);
    // Nearest rank picks a real sample: with three values p50 is rank ceil(1.5) = 2, so 2, and p95
    // is rank ceil(2.85) = 3, so 3. An empty list gives zeros.
    const Case cases[] = {
        {{}, {0, 0, 0, 0, 0}},
        {{7}, {1, 7, 7, 7, 7}},
        {{3, 1, 2}, {3, 2, 3, 3, 3}},
        {hundred, {100, 50, 95, 99, 100}},
    };
    for (const Case& c : cases) {
        const FrameStats::Summary s = FrameStats::summarise(c.values);
        SCOPED_TRACE(c.values.size());
        EXPECT_EQ(s.frames, c.expected.frames);
        EXPECT_EQ(s.p50, c.expected.p50);
        EXPECT_EQ(s.p95, c.expected.p95);
        EXPECT_EQ(s.p99, c.expected.p99);
        EXPECT_EQ(s.max, c.expected.max);
    }
}

TEST(FrameStatsTest, WritesOneLinePerFrameAndReportsEachFigure) {
    TempDir dir;
    const std::string path = dir.path() + "/frames.txt";
    {
        // The inner block ends the life of stats, so the file is closed before it is read back.
        FrameStats stats;
        ASSERT_TRUE(stats.open(path));
        stats.add(16.5, 2.25, 12);
        stats.add(17.0, 3.0, 9);
        EXPECT_EQ(stats.intervals().max, 17.0);
        // With two samples the median is the lower one, 9, not the average of 10.5.
        EXPECT_EQ(stats.drawCalls().p50, 9);
        const std::string report = stats.report();
        EXPECT_NE(report.find("interval    p50 16.50"), std::string::npos) << report;
        EXPECT_NE(report.find("draw calls  p50 9.00"), std::string::npos) << report;
    }
    EXPECT_EQ(
        splitLines(readTextFile(path)),
        (std::vector<std::string>{"# interval_ms work_ms draw_calls", "16.500 2.250 12", "17.000 3.000 9"}));
}

TEST(FrameStatsTest, AnUnwritableFileKeepsTheFiguresInMemory) {
    FrameStats stats;
    EXPECT_FALSE(stats.open("/nonexistent-dir/frames.txt"));
    stats.add(16.7, 1, 3);
    EXPECT_EQ(stats.intervals().frames, 1);
}

}  // namespace
}  // namespace engine
