/*
 * Replaces a file by way of a temporary one beside it. The steps must keep their order: write,
 * fsync, close, rename, sync the directory; a failure up to the rename removes the temporary and
 * returns a message. Two writes of one path must not overlap within a process, since they would
 * share the temporary name.
 */
#include "engine/base/DurableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno, so it has to run before another system call can change it.
std::string systemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped: of 10 bytes,
// 4 taken leaves 6 to write from offset 4. A call interrupted by a signal is repeated.
bool writeAll(int fd, const std::string& data) {
    size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno; this gives the caller's message a reason, and
            // returning ends what could be an endless loop.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string temporaryPathFor(const std::string& path, int pid) {
    return path + ".tmp." + std::to_string(pid);
}

std::string replaceFileAtomically(const std::string& directory, const std::string& path,
                                  const std::string& contents) {
    const std::string tempPath = temporaryPathFor(path, ::getpid());
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return systemError("cannot create " + tempPath);
    // Without the fsync the rename could reach the disk before the data, and a crash would leave
    // an empty or partial file under the final name.
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const std::string writeError = written ? "" : systemError("cannot write " + tempPath);
    // close runs in either case, but its error counts only after a good write; otherwise the
    // earlier writeError is the one to report.
    if (::close(fd) != 0 && written) {
        const std::string error = systemError("cannot close " + tempPath);
        ::unlink(tempPath.c_str());
        return error;
    }
    if (!written) {
        ::unlink(tempPath.c_str());
        return writeError;
    }
    if (::rename(tempPath.c_str(), path.c_str()) != 0) {
        // Builds the message before unlink, which may overwrite errno.
        const std::string error = systemError("cannot rename " + tempPath + " to " + path);
        ::unlink(tempPath.c_str());
        return error;
    }
    // The rename is durable only once the directory entry itself is on disk.
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // The new file is already in place here, and a returned message would promise the caller that
    // the old one is untouched.
    return {};
}

}  // namespace engine
