/*
 * Tests the shared file writer in background and in direct mode. The first test holds the writer
 * thread inside a hook, which makes the merging of queued writes repeatable. The second blocks the
 * temporary file's name to force failures, then follows the log, the failure counter and the
 * player notices. Writer settings and pending notices outlive a test, so the fixture resets them.
 */
#include "IdleDataDirectory.h"
#include "TempDir.h"
#include "TextFile.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerNotice.h"

#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

class FileWriterTest : public testing::Test {
protected:
    // Taking the notices also empties the list, so leftovers can't distort a later count.
    void SetUp() override { takePlayerNotices(); }
    void TearDown() override {
        writer().setBackground(false);
        writer().setWriteHook(nullptr);
        takePlayerNotices();
    }
    static FileWriter& writer() { return FileWriter::instance(); }

    TempDir dir_;
};

// Holds the writer thread inside its first completed write until released, so the test can queue
// more writes meanwhile.
class GatedHook {
public:
    void operator()(const std::string& path, bool written) {
        std::unique_lock<std::mutex> lock(mutex_);
        completed_.push_back({path, written});
        // Wakes a test waiting for the first write. One condition variable serves both sides, so
        // each waits with its own predicate.
        changed_.notify_all();
        // Waiting releases the mutex, so the test can still call the other methods. Once the gate
        // is open, later writes pass straight through.
        changed_.wait(lock, [this] { return open_; });
    }
    void waitForFirstWrite() {
        std::unique_lock<std::mutex> lock(mutex_);
        // The predicate also covers a write that completed before the test got here, when no
        // further signal would come.
        changed_.wait(lock, [this] { return !completed_.empty(); });
    }
    void open() {
        const std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    size_t completed() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return completed_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, bool>> completed_;
    bool open_ = false;
};

TEST_F(FileWriterTest, BackgroundWritesAreCoalescedFlushedAndReportedToTheHook) {
    auto gate = std::make_shared<GatedHook>();
    // The gate contains a mutex and can't be copied into the hook, so the lambda holds a shared
    // pointer, which also keeps the gate alive as long as the hook.
    writer().setWriteHook([gate](const std::string& path, bool written) { (*gate)(path, written); });
    writer().setBackground(true);
    const std::string path = dir_.file("save.json");
    ASSERT_TRUE(writer().write(dir_.path(), path, "first"));
    gate->waitForFirstWrite();
    // While the first write is held, three more arrive: only the newest is written.
    for (const char* contents : {"second", "third", "fourth"})
        ASSERT_TRUE(writer().write(dir_.path(), path, contents));
    EXPECT_EQ(readTextFile(path), "first");
    // Must come before the flush, which would otherwise wait for a thread that is still held in
    // the hook.
    gate->open();
    writer().flush();
    EXPECT_EQ(readTextFile(path), "fourth");
    // Only "first" and "fourth" were written; the two between were replaced while queued.
    EXPECT_EQ(gate->completed(), 2u);
    writer().stop();
    // After a stop the next background write starts the thread again.
    ASSERT_TRUE(writer().write(dir_.path(), path, "fifth"));
    // Stopping also finishes pending work, since "fifth" is on disk without a flush.
    writer().stop();
    EXPECT_EQ(readTextFile(path), "fifth");
    EXPECT_EQ(gate->completed(), 3u);
}

TEST_F(FileWriterTest, AFailedWriteIsLoggedCountedAndNoticedOnceUntilAWriteSucceeds) {
    const std::string path = dir_.file("save.json");
    // The counter runs on across tests, so only the difference is compared.
    const int failedBefore = writer().failedWrites();
    // A directory in the way of the temporary file makes every write fail.
    std::filesystem::create_directory(path + ".tmp." + std::to_string(::getpid()));
    ScopedLogCapture capture;
    EXPECT_FALSE(writer().write(dir_.path(), path, "a"));
    EXPECT_FALSE(writer().write(dir_.path(), path, "b"));
    EXPECT_EQ(writer().failedWrites(), failedBefore + 2);
    EXPECT_EQ(capture.lines().size(), 2u);
    // Two failures in a row give two log lines but a single notice to the player.
    EXPECT_EQ(takePlayerNotices().size(), 1u);
    std::filesystem::remove(path + ".tmp." + std::to_string(::getpid()));
    // This success makes the next failure count as new, so it is announced again.
    EXPECT_TRUE(writer().write(dir_.path(), path, "c"));
    std::filesystem::create_directory(path + ".tmp." + std::to_string(::getpid()));
    EXPECT_FALSE(writer().write(dir_.path(), path, "d"));
    EXPECT_EQ(takePlayerNotices().size(), 1u) << "a new failure after a success is told again";
    // The failed write of "d" left the earlier contents untouched.
    EXPECT_EQ(readTextFile(path), "c");
}

}  // namespace
}  // namespace engine
