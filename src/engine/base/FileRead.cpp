/*
 * Reads a regular file whole, up to a limit, and reports each failure as a status with a short
 * reason. The file is opened first and then checked through its descriptor, so the type and size
 * belong to the very file that is read. The size sets only the first buffer; the read loop goes on
 * to the real end of the file and enforces the limit again.
 */
#include "engine/base/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Builds a fresh result, so a failure carries no partly read contents.
FileRead failed(FileRead::Status status, std::string problem) {
    FileRead result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a directory";
    if (S_ISFIFO(mode))
        return "is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device";
    if (S_ISSOCK(mode))
        return "is a socket";
    return "is not a regular file";
}

// Closes the descriptor on every way out of readRegularFile, early returns included. Copying is
// deleted because two owners would close the same number twice, and by then it might belong to
// another file.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; the type check below refuses it.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // ENOTDIR means that a parent in the path is not a directory, so nothing can exist there;
        // it counts as missing too.
        return failed(
            error == ENOENT || error == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::CannotOpen,
            std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failed(FileRead::Status::ReadError, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return failed(FileRead::Status::NotRegular, kindOf(info.st_mode));
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return failed(FileRead::Status::TooLarge, "holds " + std::to_string(info.st_size) +
                                                      " bytes, more than the " + std::to_string(maxBytes) +
                                                      " allowed");
    FileRead result;
    result.status = FileRead::Status::Read;
    // Read one byte past the limit, so that a file that grew since the fstat is still refused.
    result.contents.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    while (true) {
        // A full buffer means there may be more to read. With a limit of 10 and a file first seen
        // at 4 bytes, the buffer grows 5, 10, 11; filling all 11 proves the file too large, while
        // exactly 10 bytes still pass.
        if (filled == result.contents.size()) {
            if (result.contents.size() > maxBytes)
                return failed(FileRead::Status::TooLarge,
                              "grew past the " + std::to_string(maxBytes) + " bytes allowed");
            result.contents.resize(std::min(maxBytes + 1, result.contents.size() * 2));
        }
        // Appends after the bytes already read, as one read may return less than asked. The check
        // above keeps the requested length above 0, so a result of 0 really means the end of the
        // file.
        const ssize_t n = ::read(fd.get(), result.contents.data() + filled, result.contents.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(FileRead::Status::ReadError, std::strerror(errno));
        if (n == 0)
            break;
        filled += static_cast<size_t>(n);
    }
    // Cuts off the spare space: a 5-byte file was read into 6 bytes and ends with 5.
    result.contents.resize(filled);
    return result;
}

}  // namespace engine
