#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The largest file the program reads whole: the player's data files and the assets.
inline constexpr size_t MAX_DATA_FILE_BYTES = 1u << 20;
inline constexpr size_t MAX_ASSET_FILE_BYTES = 64u << 20;

// The outcome of reading a file whole. Only regular files are read: a directory, a FIFO, a device or a
// socket is refused without blocking (it is opened non-blocking and checked before any read).
struct FileRead {
    enum class Status {
        Read,        // `contents` holds the whole file
        Missing,     // nothing at the path (or a link to nothing)
        NotRegular,  // a directory, FIFO, device or socket
        CannotOpen,  // exists but cannot be opened (permissions, a loop of links, ...)
        TooLarge,    // larger than the limit asked for
        ReadError,   // opened, but reading failed
    };

    Status status = Status::Missing;
    std::string contents;
    // What went wrong, for a log line ("is a directory", "Permission denied", ...); empty when read.
    std::string problem;

    bool ok() const { return status == Status::Read; }
};

// Reads the regular file at `path` whole when it holds at most `maxBytes` bytes.
FileRead readRegularFile(const std::string& path, size_t maxBytes);

}  // namespace engine
