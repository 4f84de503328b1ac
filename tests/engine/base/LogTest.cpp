#include "engine/base/Log.h"

#include <gtest/gtest.h>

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
        ScopedLogCapture inner;
        logDebug("d");
        logInfo("i");
        logWarning("w");
        logError("e");
        EXPECT_EQ(inner.lines(), (std::vector<std::string>{"DEBUG d", "INFO i", "WARNING w", "ERROR e"}));
    }
    logInfo("after");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"INFO after"});
}

TEST(LogTest, FormattedMessagesUpToTheBoundAreWholeAndLongerOnesAreCutThere) {
    ScopedLogCapture capture;
    const std::string longText(MAX_LOG_MESSAGE_BYTES - 2, 'x');
    logf(LogLevel::Info, "<%s>", longText.c_str());
    logf(LogLevel::Info, "<%s>>", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "INFO <" + longText + ">");
    EXPECT_EQ(capture.lines()[1], "INFO <" + longText + "> [cut]");
}

TEST(LogTest, NullSinkRestoresStderr) {
    std::vector<std::string> seen;
    setLogSink([&seen](LogLevel, const std::string& message) { seen.push_back(message); });
    logInfo("to the sink");
    setLogSink(nullptr);
    testing::internal::CaptureStderr();
    logInfo("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[deepfin] INFO to stderr\n");
    EXPECT_EQ(seen, std::vector<std::string>{"to the sink"});
}

}  // namespace
}  // namespace engine
