/*
 * Takes the data directory's lock without waiting and sorts the result into held, busy or
 * unavailable. Call it once per process: flock treats a second open of the same file as a rival,
 * so a repeated call would answer Busy although this process holds the lock.
 */
#include "engine/base/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataDirLock lockDataDirectory(const std::string& directory) {
    const std::string path = directory + "/.lock";
    // The descriptor stays open (and the lock held) until the process exits.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0)
        return {DataDirLock::Status::Unavailable, "cannot open " + path + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return {DataDirLock::Status::Held, ""};
    // Saved before close, which may overwrite errno; the status chosen below depends on it.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return {DataDirLock::Status::Busy,
                "another Deep Fin is already using the data directory " + directory};
    return {DataDirLock::Status::Unavailable, "cannot lock " + path + ": " + std::strerror(error)};
}

}  // namespace engine
