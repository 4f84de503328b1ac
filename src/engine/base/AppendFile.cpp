/*
 * Appends text to a regular file and tracks its length in size_, which drives rotation, the check
 * of the last byte and the undoing of partial writes. A failed open leaves fd_ at -1 and the
 * reason in problem_, and append then returns false. The object owns the descriptor, so a move
 * leaves -1 behind to prevent a second close.
 */
#include "engine/base/AppendFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace engine {

AppendFile::AppendFile(const std::string& path) : path_(path) {
    open();
}

void AppendFile::open() {
    problem_.clear();
    const std::string& path = path_;
    // Read access is needed by endsWithNewline. O_NOFOLLOW refuses a symbolic link as the last
    // path component, and O_NONBLOCK keeps special files from stalling the open before the type
    // check below.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        problem_ = "cannot open " + path + ": " + std::strerror(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem_ = path + " is not a regular file";
        return;
    }
    fd_ = fd;
    size_ = static_cast<size_t>(info.st_size);
}

AppendFile::~AppendFile() {
    close();
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      problem_(std::move(other.problem_)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        problem_ = std::move(other.problem_);
    }
    return *this;
}

bool AppendFile::makeRoomFor(size_t recordBytes, size_t maxBytes) {
    // An empty file accepts a record of any size, since rotating would gain nothing. With a limit
    // of 1000, a file of 900 bytes takes 100 more, but 101 moves it to ".1", replacing an earlier
    // one.
    if (size_ == 0 || size_ + recordBytes <= maxBytes)
        return ok();
    close();
    std::rename(path_.c_str(), (path_ + ".1").c_str());
    open();
    return ok();
}

void AppendFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

size_t AppendFile::freeBytes() const {
    struct statvfs disk {};
    if (fd_ < 0 || ::fstatvfs(fd_, &disk) != 0)
        return 0;
    // f_bavail counts the blocks open to unprivileged processes, in units of f_frsize.
    return static_cast<size_t>(disk.f_bavail) * static_cast<size_t>(disk.f_frsize);
}

bool AppendFile::endsWithNewline() const {
    if (size_ == 0)
        return true;
    char last = '\n';
    return ::pread(fd_, &last, 1, static_cast<off_t>(size_ - 1)) == 1 && last == '\n';
}

bool AppendFile::append(const std::string& text) {
    if (fd_ < 0)
        return false;
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n == static_cast<ssize_t>(text.size())) {
        size_ += text.size();
        return true;
    }
    // Removes a partly written record: with 30 of 50 bytes added to a file of 100, it is cut back
    // to 100. If the cut fails, size_ becomes 130 to match the file.
    if (n > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0)
        size_ += static_cast<size_t>(n);
    return false;
}

}  // namespace engine
