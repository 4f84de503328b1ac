/*
 * Follows a message from a log call through the current sink to stderr, then tests the
 * repeated-line filter and the size-bounded log file on their own. The sink and the verbose flag
 * are shared by the whole process, so a test that changes one sets it back before it ends.
 * Captured stderr holds lines as "[deepfin] LEVEL message", while a ScopedLogCapture holds them as
 * "LEVEL message" without the tag.
 */
#include "TempDir.h"
#include "TextFile.h"
#include "engine/base/Log.h"
#include "engine/base/LogFile.h"
#include "engine/base/RepeatedLineFilter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace engine {
namespace {

TEST(LogTest, DefaultSinkWritesOneTaggedLinePerCallToStderr) {
    testing::internal::CaptureStderr();
    logWarning("water is cold");
    logf(LogLevel::Error, "%d sharks at %.1f", 3, 2.5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[deepfin] WARNING water is cold\n[deepfin] ERROR 3 sharks at 2.5\n");
}

TEST(LogTest, CaptureCollectsEveryLevelAndRestoresThePreviousSink) {
    ScopedLogCapture outer;
    {
        // While the inner capture lives it takes the lines away from the outer one, which hears
        // again only once the inner scope has ended.
        ScopedLogCapture inner;
        logDebug("d");
        logInfo("i");
        logWarning("w");
        logError("e");
        // The debug line is collected although this test never turns verbose on: that flag matters
        // to the stderr writer, not to a capture.
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"DEBUG d", "INFO i", "WARNING w", "ERROR e"}));
    }
    logInfo("after");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"INFO after"});
}

TEST(LogTest, FormattedMessagesUpToTheBoundAreWholeAndLongerOnesAreCutThere) {
    ScopedLogCapture capture;
    // Two bytes short of the bound, so "<%s>" comes to exactly MAX_LOG_MESSAGE_BYTES and "<%s>>"
    // to one byte more.
    const std::string longText(MAX_LOG_MESSAGE_BYTES - 2, 'x');
    logf(LogLevel::Info, "<%s>", longText.c_str());
    logf(LogLevel::Info, "<%s>>", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "INFO <" + longText + ">");
    // The cut drops the second '>', and the " [cut]" mark is added on top of the bound, not
    // counted in it.
    EXPECT_EQ(capture.lines()[1], "INFO <" + longText + "> [cut]");
}

TEST(LogTest, NullSinkRestoresStderr) {
    std::vector<std::string> seen;
    // The sink refers to the local vector, so it has to be removed before the test returns.
    setLogSink([&seen](LogLevel, const std::string& message) { seen.push_back(message); });
    logInfo("to the sink");
    setLogSink(nullptr);
    testing::internal::CaptureStderr();
    logInfo("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[deepfin] INFO to stderr\n");
    EXPECT_EQ(seen, std::vector<std::string>{"to the sink"});
}

TEST(LogTest, DebugLinesReachStderrOnlyWhenVerbose) {
    testing::internal::CaptureStderr();
    logDebug("stroke recognised as V");
    setVerbose(true);
    logDebug("stroke recognised as O");
    setVerbose(false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[deepfin] DEBUG stroke recognised as O\n");
}

TEST(LogTest, TheDefaultWriterHoldsBackFloodsOfWarningsButNoDebugLine) {
    setVerbose(true);
    testing::internal::CaptureStderr();
    // The warnings differ only in their number, which the filter takes as one kind of line. The
    // debug lines between them do not break up the flood.
    for (int i = 0; i < 20; ++i) {
        logDebug("stroke recognised as V");
        logWarning("template " + std::to_string(i) + " of a flood test is broken");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    setVerbose(false);
    int debug = 0;
    int warnings = 0;
    for (const std::string& line : splitLines(err)) {
        debug += line == "[deepfin] DEBUG stroke recognised as V";
        // A summary starts with its count, so this prefix counts only the warnings themselves.
        warnings += line.starts_with("[deepfin] WARNING template ");
    }
    EXPECT_EQ(debug, 20);
    EXPECT_EQ(warnings, RepeatedLineFilter::FIRST_LINES);
}

TEST(LogTest, AFloodOfAlikeLinesShowsTheFirstFewThenCounts) {
    RepeatedLineFilter filter;
    std::vector<std::string> shown;
    std::vector<std::string> summaries;
    // 1005 lines are 5 shown (0 to 4) and 1000 hidden, so the second count falls due on the very
    // last line.
    for (int i = 0; i < 1005; ++i) {
        std::string summary;
        if (filter.admit("template " + std::to_string(i) + " has no points", summary))
            shown.push_back("template " + std::to_string(i));
        if (!summary.empty())
            summaries.push_back(summary);
    }
    std::string summary;
    // A line of another kind is shown at once, whatever the state of the flood.
    EXPECT_TRUE(filter.admit("another kind of line", summary));
    EXPECT_EQ(shown.size(), static_cast<size_t>(RepeatedLineFilter::FIRST_LINES));
    // Counts are due at 100 and 1000 hidden lines; the rest waits for the end.
    ASSERT_EQ(summaries.size(), 2u);
    // The example quoted is the last line that was shown, not the one that made the count due.
    EXPECT_EQ(summaries[0], "100 more line(s) like \"template 4 has no points\" were not shown");
    // Each summary counts from the one before it: 1000 hidden less the 100 already reported.
    EXPECT_EQ(summaries[1], "900 more line(s) like \"template 4 has no points\" were not shown");
    // The filter still knows this kind after the other line, so all three are hidden at once.
    for (int i = 0; i < 3; ++i)
        filter.admit("template 77 has no points", summary);
    EXPECT_EQ(filter.summaries(),
              std::vector<std::string>{"3 more line(s) like \"template 4 has no points\" were not shown"});
    EXPECT_TRUE(filter.summaries().empty()) << "each line is counted once";
}

TEST(LogTest, TheLogFileIsBoundedAndRotatedOnce) {
    TempDir dir;
    LogFile file;
    ASSERT_EQ(file.open(dir.file("deepfin.log"), 100), "");
    // Some 560 bytes in all against a limit of 100, so the file is rotated several times and the
    // oldest lines are lost.
    for (int i = 0; i < 30; ++i)
        file.writeLine("line " + std::to_string(i) + " of the log");
    file.close();
    const std::string current = readTextFile(dir.file("deepfin.log"));
    const std::string previous = readTextFile(dir.file("deepfin.log.1"));
    EXPECT_LE(current.size(), 100u);
    EXPECT_LE(previous.size(), 100u);
    EXPECT_NE(current.find("line 29 of the log\n"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("deepfin.log.2")));
    // Whole lines only: every line of both files is one that was written.
    for (const std::string& text : {current, previous})
        for (const std::string& line : splitLines(text))
            EXPECT_TRUE(line.starts_with("line ") && line.ends_with(" of the log")) << line;
}

TEST(LogTest, TheLogFileRefusesWhatIsNotARegularFile) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("deepfin.log"));
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("fifo.log").c_str(), 0644), 0);
    LogFile file;
    EXPECT_NE(file.open(dir.file("deepfin.log"), 100), "");
    EXPECT_NE(file.open(dir.file("fifo.log"), 100), "") << "and does not block on a FIFO";
    EXPECT_FALSE(file.isOpen());
}

}  // namespace
}  // namespace engine
