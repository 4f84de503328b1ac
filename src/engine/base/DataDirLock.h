#pragma once

#include <string>

namespace engine {

// The outcome of lockDataDirectory.
struct DataDirLock {
    enum class Status {
        Held,         // this process holds the lock until it exits
        Busy,         // another process holds it
        Unavailable,  // the lock file cannot be made (e.g. a read-only directory)
    };
    Status status = Status::Unavailable;
    // What went wrong, for a log line; empty when held.
    std::string problem;
};

// Takes an advisory lock (flock) on "<directory>/.lock" for the rest of the process, so that two
// programs never save over each other's progress in one data directory. The kernel drops the lock when
// the process ends, however it ends.
DataDirLock lockDataDirectory(const std::string& directory);

}  // namespace engine
