#pragma once

#include "engine/base/AppendFile.h"

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// An append-only text file of bounded size: when a line would take it past `maxBytes`, the file is
// renamed to "<path>.1" (replacing the older one) and a new file begun, so at most twice `maxBytes`
// stay on disk. Only a regular file (or none) at the path is used, and no line is written while the
// disk has less than FREE_BYTES_KEPT_FOR_PROGRESS free.
class LogFile {
public:
    // Opens (or creates) the file; an empty string on success, else why not. Closes any earlier file.
    std::string open(const std::string& path, size_t maxBytes);
    void close() { file_.reset(); }
    bool isOpen() const { return file_ && file_->ok(); }
    // Appends `line` and a newline; a line that cannot be written whole is dropped.
    void writeLine(const std::string& line);

private:
    std::optional<AppendFile> file_;
    size_t maxBytes_ = 0;
};

}  // namespace engine
