#pragma once

#include "engine/scene/RgbaImage.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

// How many worker threads decode pictures on this platform: a few on a desktop, none where the
// program has no threads (the web build), where pictures are decoded where they are asked for.
unsigned decodeThreadCount();

// Picture files (see loadImageFile) decoded on worker threads while the caller goes on. The caller's
// thread adds files and takes their pixels back by path; the workers start with the first file added.
// Files are decoded in the order they were added. With no workers a file is decoded as it is added.
class DecodeQueue {
public:
    explicit DecodeQueue(unsigned workers);
    // Waits for the decodes under way; the queued ones are dropped.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // Queues `path` unless it is queued, under way or decoded and not taken yet.
    void add(const std::string& path);
    // Whether `path` was added and is decoded (or failed to decode), not taken yet.
    bool done(const std::string& path) const;
    // The pixels of `path`, waiting for its decode (or decoding it here when no worker has begun it);
    // nullopt when the file cannot be decoded or was never added. The entry is forgotten.
    std::optional<RgbaImage> take(const std::string& path);
    // While held, no worker begins a file: a test's way to ask for one whose decode is not done.
    void hold(bool on);
    // Drops the queued files and waits for those under way; the results not taken are forgotten too.
    // Files added afterwards start the workers again.
    void stop();

private:
    enum class State { Queued, Running, Done };
    struct Job {
        State state = State::Queued;
        std::optional<RgbaImage> image;
    };
    void startWorkers();
    void work();

    unsigned workers_;
    mutable std::mutex mutex_;
    std::condition_variable queued_;    // workers wait here for a file or the stop
    std::condition_variable finished_;  // takers wait here for a decode to finish
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Job> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    bool held_ = false;
};

}  // namespace engine
