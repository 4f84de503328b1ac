/*
 * Decodes picture files ahead of need. Each path has one entry in jobs_, which goes from Queued to
 * Running to Done and leaves when take collects it, while queue_ lists the paths no worker has
 * begun. With workers, both are touched only under mutex_, and the decoding itself happens outside
 * the lock.
 */
#include "engine/scene/DecodeQueue.h"

#include "engine/scene/ImageFile.h"

namespace engine {

DecodeQueue::DecodeQueue(unsigned workers) : workers_(workers) {}

DecodeQueue::~DecodeQueue() {
    stop();
}

void DecodeQueue::add(const std::string& path) {
    if (workers_ == 0) {
        Job& job = jobs_[path];
        if (job.state != State::Done) {
            job.image = loadImageFile(path);
            job.state = State::Done;
        }
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A path already present in whatever state is left alone, so adding it twice costs one
        // decode.
        if (!jobs_.try_emplace(path).second)
            return;
        queue_.push_back(path);
    }
    startWorkers();
    queued_.notify_one();
}

bool DecodeQueue::done(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = jobs_.find(path);
    return it != jobs_.end() && it->second.state == State::Done;
}

std::optional<RgbaImage> DecodeQueue::take(const std::string& path) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(path);
    if (it == jobs_.end())
        return std::nullopt;
    if (it->second.state == State::Queued) {
        // Nobody has begun it: decoding it here is sooner than waiting behind the other files.
        std::erase(queue_, path);
        // Both records go before the lock is released, so no worker can pick the path up as well.
        jobs_.erase(it);
        lock.unlock();
        return loadImageFile(path);
    }
    finished_.wait(lock, [&] { return jobs_.at(path).state == State::Done; });
    return std::move(jobs_.extract(path).mapped().image);
}

void DecodeQueue::hold(bool on) {
    {
        std::lock_guard lock(mutex_);
        held_ = on;
    }
    queued_.notify_all();
}

void DecodeQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Running entries stay: their workers still store a result in them before they see
        // stopping_.
        for (const std::string& path : queue_)
            jobs_.erase(path);
        queue_.clear();
    }
    queued_.notify_all();
    // Joined without the lock, which a finishing worker needs to store its result.
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    std::lock_guard lock(mutex_);
    jobs_.clear();
    // Workers started by a later add would otherwise quit at once.
    stopping_ = false;
}

void DecodeQueue::startWorkers() {
    if (!threads_.empty())
        return;
    // SDL_image loads its decoders on first use, which is not safe from several threads at once.
    initImageDecoding();
    for (unsigned i = 0; i < workers_; ++i)
        threads_.emplace_back([this] { work(); });
}

void DecodeQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        // The stop is tested first, so it gets through even while the queue is held.
        queued_.wait(lock, [&] { return stopping_ || (!held_ && !queue_.empty()); });
        if (stopping_)
            return;
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        jobs_[path].state = State::Running;
        lock.unlock();
        std::optional<RgbaImage> image = loadImageFile(path);
        lock.lock();
        Job& job = jobs_[path];
        job.image = std::move(image);
        job.state = State::Done;
        finished_.notify_all();
    }
}

}  // namespace engine
