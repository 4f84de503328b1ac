#pragma once

#include <cstddef>
#include <string>

namespace engine {

// An append-only text file of bounded size: when a line would take it past `maxBytes`, the file is
// renamed to "<path>.1" (replacing the older one) and a new file begun, so at most twice `maxBytes`
// stay on disk. Only a regular file (or none) at the path is used.
class LogFile {
public:
    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens (or creates) the file; an empty string on success, else why not. Closes any earlier file.
    std::string open(const std::string& path, size_t maxBytes);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // Appends `line` and a newline; a line that cannot be written is dropped.
    void writeLine(const std::string& line);

private:
    std::string reopen();

    std::string path_;
    size_t maxBytes_ = 0;
    size_t size_ = 0;
    int fd_ = -1;
};

}  // namespace engine
