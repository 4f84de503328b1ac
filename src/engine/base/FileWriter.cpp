/*
 * Saves files either directly or through a queue drained by one worker thread, both ending in
 * writeNow. The mutex guards the queue, the flags, the hook and the failure count, and it is
 * released during disk work and hook calls. One condition variable serves both directions: it
 * wakes the worker for new jobs or a stop, and wakes flush when a job is finished.
 */
#include "engine/base/FileWriter.h"

#include "engine/base/DurableFile.h"
#include "engine/base/Log.h"
#include "engine/base/PlayerNotice.h"

#include <algorithm>

namespace engine {

FileWriter& FileWriter::instance() {
    static FileWriter writer;
    return writer;
}

FileWriter::~FileWriter() {
    stop();
}

void FileWriter::setBackground(bool on) {
    // Draining comes first so that a later direct write cannot race a queued one. It also has to
    // precede the lock, since stop takes the same non-recursive mutex.
    if (!on)
        stop();
    const std::lock_guard<std::mutex> lock(mutex_);
    background_ = on;
}

bool FileWriter::background() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return background_;
}

bool FileWriter::write(const std::string& directory, const std::string& path, std::string contents) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (background_) {
            // A path not yet queued gets a fresh Job whose sequence 0 marks it as new. Queue A, B,
            // then A again: A keeps 1 with the newer contents, B has 2, and A is written first.
            Job& job = queued_[path];
            job.directory = directory;
            job.contents = std::move(contents);
            // A replaced job keeps its place in the order; a new one goes last.
            if (job.sequence == 0)
                job.sequence = ++nextSequence_;
            if (!thread_.joinable()) {
                // Left over from an earlier stop, a true value would make the new thread quit as
                // soon as its queue ran empty.
                stopping_ = false;
                thread_ = std::thread([this] { run(); });
            }
            changed_.notify_all();
            return true;
        }
    }
    return writeNow(directory, path, contents);
}

bool FileWriter::writeNow(const std::string& directory, const std::string& path,
                          const std::string& contents) {
    const std::string error = replaceFileAtomically(directory, path, contents);
    WriteHook hook;
    bool notice = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Copied so that it can be called after the lock is released; a hook that asks for
        // failedWrites would otherwise deadlock.
        hook = hook_;
        if (!error.empty()) {
            ++failedWrites_;
            // In a run of failures the first posts a notice and the rest are just logged; a
            // success arms it again.
            notice = !failureNoticed_;
            failureNoticed_ = true;
        } else {
            failureNoticed_ = false;
        }
    }
    if (!error.empty()) {
        logError("not saved: " + error);
        if (notice)
            postPlayerNotice("Progress could not be saved: " + error);
    }
    if (hook)
        hook(path, error.empty());
    return error.empty();
}

void FileWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        // A stop with jobs still queued passes this test and writes them, so the thread ends only
        // on an empty queue.
        if (queued_.empty())
            return;
        // The map is sorted by path, so the oldest job has to be searched for by its sequence.
        const auto next = std::min_element(queued_.begin(), queued_.end(), [](const auto& a, const auto& b) {
            return a.second.sequence < b.second.sequence;
        });
        const std::string path = next->first;
        const Job job = std::move(next->second);
        queued_.erase(next);
        // Set before unlocking: the job has already left the queue, and without this flag flush
        // could return while its file is still being written.
        writing_ = true;
        lock.unlock();
        writeNow(job.directory, path, job.contents);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void FileWriter::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Without a running thread nothing would ever signal, so that case returns at once.
    changed_.wait(lock, [this] { return !thread_.joinable() || (queued_.empty() && !writing_); });
}

void FileWriter::stop() {
    std::thread finished;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
        // Taking the thread out leaves thread_ not joinable, which lets a later write start a new
        // one. The join waits until the lock is released because run needs it to finish.
        finished.swap(thread_);
    }
    // The thread empties the queue before it sees the stop.
    if (finished.joinable())
        finished.join();
}

void FileWriter::setWriteHook(WriteHook hook) {
    const std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

void FileWriter::reportWrite(const std::string& path, bool written) {
    WriteHook hook;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        hook = hook_;
    }
    if (hook)
        hook(path, written);
}

void FileWriter::countRefusedWrite() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++failedWrites_;
}

int FileWriter::failedWrites() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failedWrites_;
}

}  // namespace engine
