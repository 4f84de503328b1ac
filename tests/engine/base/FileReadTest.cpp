/*
 * Checks that reading a path gives a definite status for anything other than a regular, readable
 * file within the size limit. Each table row builds one file system object in a fresh directory,
 * and one loop reads it and applies the same checks to the result.
 */
#include "TempDir.h"
#include "engine/base/FileRead.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

using Status = FileRead::Status;

TEST(FileReadTest, OnlyRegularFilesWithinTheLimitAreReadAndNothingBlocks) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;  // returns the path to read
        Status status;
    };
    const Case cases[] = {
        {"a small file",
         [](const TempDir& d) {
             d.write("f", "abc");
             return d.file("f");
         },
         Status::Read},
        {"an empty file",
         [](const TempDir& d) {
             d.write("f", "");
             return d.file("f");
         },
         Status::Read},
        {"a file at the limit",
         [](const TempDir& d) {
             // 64 bytes is the limit passed below and is still accepted; the next case, with 65,
             // is refused.
             d.write("f", std::string(64, 'x'));
             return d.file("f");
         },
         Status::Read},
        {"a file past the limit",
         [](const TempDir& d) {
             d.write("f", std::string(65, 'x'));
             return d.file("f");
         },
         Status::TooLarge},
        {"nothing", [](const TempDir& d) { return d.file("missing"); }, Status::Missing},
        {"a path through a file",
         [](const TempDir& d) {
             // The system reports a different error for this than for an absent name, but both
             // must map to Missing.
             d.write("f", "x");
             return d.file("f/g");
         },
         Status::Missing},
        {"a directory", [](const TempDir& d) { return d.path(); }, Status::NotRegular},
        {"a FIFO with no writer",
         [](const TempDir& d) {
             ::mkfifo(d.file("fifo").c_str(), 0644);
             // A plain open for reading waits for a writer, so without special care this case
             // would hang the test.
             return d.file("fifo");
         },
         Status::NotRegular},
        {"/dev/zero through a link",
         [](const TempDir& d) {
             // The link is followed and its target judged. The device never reaches an end of
             // file, so it has to be refused by type.
             std::filesystem::create_symlink("/dev/zero", d.file("zero"));
             return d.file("zero");
         },
         Status::NotRegular},
        {"a looping link",
         [](const TempDir& d) {
             // The link points to itself: the name exists but can't be resolved, hence CannotOpen
             // and not Missing.
             std::filesystem::create_symlink(d.file("loop"), d.file("loop"));
             return d.file("loop");
         },
         Status::CannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const FileRead read = readRegularFile(c.make(dir), 64);
        EXPECT_EQ(read.status, c.status) << read.problem;
        // Problem text appears exactly when the read failed. An empty file succeeds, so callers
        // must go by the status and not by empty contents.
        EXPECT_EQ(read.problem.empty(), c.status == Status::Read);
        if (c.status != Status::Read) {
            EXPECT_TRUE(read.contents.empty());
        }
    }
}

TEST(FileReadTest, AFileWithoutReadPermissionCannotBeOpened) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file whatever its mode";
    TempDir dir;
    dir.write("f", "secret");
    // The file still exists, so the refusal must not be reported as Missing.
    std::filesystem::permissions(dir.file("f"), std::filesystem::perms::none);
    EXPECT_EQ(readRegularFile(dir.file("f"), 64).status, Status::CannotOpen);
}

}  // namespace
}  // namespace engine
