#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Records (log lines, analytics) are not written while less than this would stay free on their disk:
// that space belongs to the saves of the player's progress.
inline constexpr size_t FREE_BYTES_KEPT_FOR_PROGRESS = 1024 * 1024;

// A regular file opened for appending whole records (log lines, analytics records): never blocks on a
// FIFO, never follows a link, and a record that cannot be written whole is cut off again.
class AppendFile {
public:
    explicit AppendFile(const std::string& path);
    ~AppendFile();
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;

    bool ok() const { return fd_ >= 0; }
    // Why the file is not open (for a log line).
    const std::string& problem() const { return problem_; }
    size_t size() const { return size_; }
    // Bytes free for this user on the file's disk.
    size_t freeBytes() const;
    // Whether `recordBytes` more still leave FREE_BYTES_KEPT_FOR_PROGRESS free.
    bool leavesRoomForProgress(size_t recordBytes) const {
        return freeBytes() >= FREE_BYTES_KEPT_FOR_PROGRESS + recordBytes;
    }
    // True for an empty file too.
    bool endsWithNewline() const;
    // Appends `text` in one write; on a short write the file is cut back to its old size.
    bool append(const std::string& text);
    // Keeps the file within `maxBytes`: when `recordBytes` more would pass it, the file is renamed to
    // "<path>.1" (replacing the older one) and a new, empty one opened. False when that one cannot be.
    bool makeRoomFor(size_t recordBytes, size_t maxBytes);
    void close();

private:
    void open();

    std::string path_;
    int fd_ = -1;
    size_t size_ = 0;
    std::string problem_;
};

}  // namespace engine
