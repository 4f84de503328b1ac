#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Writes the player's files with replaceFileAtomically, on the caller's thread or on a writer thread
// of its own.
//
// In background mode write() only queues the contents and returns at once; the writer thread makes
// the writes in the order they were queued. A write queued for a path whose earlier write has not
// started yet replaces it (only the newest contents matter). flush() waits until the queue is empty;
// stop() flushes and joins the thread (the next background write starts it again). The destructor
// stops it.
//
// A failed write logs one line naming the file and what failed, posts a player notice (once until a
// write succeeds again) and counts in failedWrites(). write, flush, stop and setBackground belong to the
// main thread; the hook runs on the thread that made the write.
class FileWriter {
public:
    // Called after each completed write, on the thread that made it, with the path and whether the
    // write succeeded (e.g. for a backend that must sync its storage after a save).
    using WriteHook = std::function<void(const std::string& path, bool written)>;

    // One per process, on purpose: one writer thread puts every save of the data directory (locked to
    // this process) in order; two would race on the same files.
    static FileWriter& instance();
    ~FileWriter();

    // Off (the default) writes at once on the caller's thread. Turning it off flushes first.
    void setBackground(bool on);
    bool background() const;

    // Writes `contents` to `path` (inside `directory`). Returns whether it was written; in background
    // mode whether it was queued.
    bool write(const std::string& directory, const std::string& path, std::string contents);
    void flush();
    void stop();

    void setWriteHook(WriteHook hook);
    // Runs the hook for a write made elsewhere (a file that keeps its own writer thread), so a backend
    // that syncs its storage after saves hears of every file of the data directory. Any thread.
    void reportWrite(const std::string& path, bool written);
    // Failed writes, and saves refused because the file must not be replaced (countRefusedWrite), since
    // the start of the process.
    int failedWrites() const;
    void countRefusedWrite();

private:
    struct Job {
        std::string directory;
        std::string contents;
        unsigned long sequence = 0;
    };

    FileWriter() = default;
    bool writeNow(const std::string& directory, const std::string& path, const std::string& contents);
    void run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Job> queued_;
    unsigned long nextSequence_ = 0;
    bool writing_ = false;
    bool stopping_ = false;
    bool background_ = false;
    std::thread thread_;
    WriteHook hook_;
    int failedWrites_ = 0;
    bool failureNoticed_ = false;
};

}  // namespace engine
