#include "engine/base/LogFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

LogFile::~LogFile() {
    close();
}

std::string LogFile::open(const std::string& path, size_t maxBytes) {
    close();
    path_ = path;
    maxBytes_ = maxBytes;
    return reopen();
}

std::string LogFile::reopen() {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0)
        return "cannot open " + path_ + ": " + std::strerror(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return path_ + " is not a regular file";
    }
    fd_ = fd;
    size_ = static_cast<size_t>(info.st_size);
    return {};
}

void LogFile::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void LogFile::writeLine(const std::string& line) {
    if (fd_ < 0)
        return;
    const std::string text = line + "\n";
    if (size_ > 0 && size_ + text.size() > maxBytes_) {
        close();
        std::rename(path_.c_str(), (path_ + ".1").c_str());
        if (!reopen().empty())
            return;
    }
    // One write per line, so a line is never interleaved; a short write (a full disk) is cut back.
    const ssize_t n = ::write(fd_, text.data(), text.size());
    if (n == static_cast<ssize_t>(text.size())) {
        size_ += text.size();
    } else if (n > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        size_ += static_cast<size_t>(n);
    }
}

}  // namespace engine
