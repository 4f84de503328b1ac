/*
 * Checks that only one process at a time can hold a data directory. A forked child acts as the
 * first holder, and two pipes order the steps without sleeps.
 */
#include "TempDir.h"
#include "engine/base/DataDirLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// A child process takes the lock, says so through a pipe and holds it until the pipe back closes.
TEST(DataDirLockTest, ASecondProcessFindsTheDirectoryBusyUntilTheFirstEnds) {
    TempDir dir;
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(release[1]);
        // The child sends its result as a byte, since a failed expectation in the child would not
        // reach the parent's test result.
        const char held = lockDataDirectory(dir.path()).status == DataDirLock::Status::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        // No byte ever arrives: the read returns once every write end is closed, which is why the
        // child closes its own copy first.
        char ignored;
        (void)!::read(release[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(release[0]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    const DataDirLock busy = lockDataDirectory(dir.path());
    EXPECT_EQ(busy.status, DataDirLock::Status::Busy);
    EXPECT_NE(busy.problem.find(dir.path()), std::string::npos) << busy.problem;
    ::close(release[1]);
    // The lock goes away with the child, so its end must be awaited before trying again.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_EQ(lockDataDirectory(dir.path()).status, DataDirLock::Status::Held)
        << "the kernel dropped the lock";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DataDirLockTest, ADirectoryThatCannotHoldTheLockFileIsReportedNotBusy) {
    const DataDirLock lock = lockDataDirectory("/proc/self");
    EXPECT_EQ(lock.status, DataDirLock::Status::Unavailable);
    EXPECT_FALSE(lock.problem.empty());
}

}  // namespace
}  // namespace engine
