#pragma once

#include <cstddef>
#include <string>

namespace com::kolta {

// A regular file opened for appending whole records: never blocks on a FIFO, never follows a link,
// and a record that cannot be written whole is cut off again.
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
    // True for an empty file too.
    bool endsWithNewline() const;
    // Appends `text` in one write; on a short write the file is cut back to its old size.
    bool append(const std::string& text);
    void close();

private:
    int fd_ = -1;
    size_t size_ = 0;
    std::string problem_;
};

}  // namespace com::kolta
