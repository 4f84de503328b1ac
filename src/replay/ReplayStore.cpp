/*
 * Keeps the replays of finished games as files: a numbered series of recent ones and a copy of the
 * best. save() encodes the game and either writes it at once or queues it for a thread that starts
 * with the first queued job. run() takes the jobs in order and calls write() with the lock
 * released. The mutex guards queue_, busy_ and stopping_; the numbering and the best score are
 * used without it, by the thread that runs write().
 */
#include "replay/ReplayStore.h"

#include "engine/base/DurableFile.h"
#include "engine/base/FileWriter.h"
#include "engine/base/Log.h"
#include "replay/ReplayCodec.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace com::kolta::deepfin {
namespace {

namespace fs = std::filesystem;

constexpr const char* GAME_PREFIX = "game-";
constexpr const char* EXTENSION = ".dfreplay";
// What engine::temporaryPathFor adds to a file name while it is being written.
constexpr const char* TEMPORARY_MARK = ".tmp.";

// The number n of "game-<n>.dfreplay"; nullopt for any other name.
std::optional<int> gameNumber(const std::string& name) {
    const std::string prefix = GAME_PREFIX;
    const std::string extension = EXTENSION;
    // The length test refuses a name without digits: "game-.dfreplay" has 5 + 9 = 14 characters
    // and fails, "game-7.dfreplay" has 15 and goes on. It also keeps the subtraction below from
    // wrapping and std::stoi from getting an empty string.
    if (name.size() <= prefix.size() + extension.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return std::nullopt;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    // Nine digits make at most 999999999, which fits a 32-bit int, so std::stoi cannot throw for
    // range.
    if (digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(digits);
}

// The numbers of the games kept in `folder`, lowest first.
std::vector<int> keptGames(const std::string& folder) {
    std::vector<int> numbers;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (const auto number = gameNumber(entry.path().filename().string()))
            numbers.push_back(*number);
    }
    // Directory order is unspecified. Sorting numbers rather than names puts game 10 after game 9,
    // and callers take the last entry as the newest.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::string gamePath(const std::string& folder, int number) {
    return folder + "/" + GAME_PREFIX + std::to_string(number) + EXTENSION;
}

}  // namespace

ReplayStore::ReplayStore(std::string dataDirectory) : folder_(std::move(dataDirectory) + "/replays") {}

ReplayStore::~ReplayStore() {
    {
        // The flag is set under the lock, so run() cannot miss it between testing its condition
        // and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void ReplayStore::save(const Replay& replay) {
    // Encoding here gives the job its own bytes, so the writer thread never touches the caller's
    // Replay.
    Job job{encodeReplay(replay), replay.summary.score};
    // Where the saves are written at once (no writer thread, as in the browser), so are the replays.
    if (!engine::FileWriter::instance().background()) {
        write(job);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(job));
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void ReplayStore::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: run() takes the last job out before writing it, and busy_
    // covers that time.
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ReplayStore::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping alone does not end the loop. With two jobs queued when stopping_ is set, both
        // are written before the empty queue lets the thread return.
        if (queue_.empty())
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The lock is released for the disk work, so save() can queue another game without waiting
        // for it.
        lock.unlock();
        write(job);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

// The folder's state is read once, on the writer thread, before its first write.
void ReplayStore::prepareFolder() {
    prepared_ = true;
    std::error_code error;
    fs::create_directories(folder_, error);
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (entry.path().filename().string().find(TEMPORARY_MARK) != std::string::npos)
            fs::remove(entry.path(), error);
    }
    const auto numbers = keptGames(folder_);
    // Numbering goes on from the files found: with games 3 to 22 the next is 23, and an empty
    // folder starts at 1.
    nextNumber_ = numbers.empty() ? 1 : numbers.back() + 1;
    std::string problem;
    // If the best file is missing or unreadable, bestScore_ stays empty and the next game written
    // becomes the best.
    if (const auto best = readReplayFile(folder_ + "/" + BEST_GAME_FILE, problem))
        bestScore_ = best->summary.score;
}

void ReplayStore::write(const Job& job) {
    if (!prepared_)
        prepareFolder();
    // The number is used up even when the write fails, which leaves a gap in the series but never
    // reuses a name.
    const std::string path = gamePath(folder_, nextNumber_++);
    if (const std::string problem = engine::replaceFileAtomically(folder_, path, job.bytes);
        !problem.empty()) {
        engine::logWarning("replays: the game is not kept: " + problem);
        return;
    }
    // An equal score keeps the earlier game. bestScore_ changes only after the file is written, so
    // a failed write leaves later games measured against the previous best.
    if (!bestScore_ || job.score > *bestScore_) {
        if (const std::string problem =
                engine::replaceFileAtomically(folder_, folder_ + "/" + BEST_GAME_FILE, job.bytes);
            problem.empty())
            bestScore_ = job.score;
        else
            engine::logWarning("replays: the best game is not kept: " + problem);
    }
    const auto numbers = keptGames(folder_);
    std::error_code error;
    // With 21 files, i = 0 gives 20 < 21 and removes the lowest number, then i = 1 gives 21 < 21
    // and stops. Adding on the left avoids the unsigned wrap that size() - KEPT_GAMES would have
    // with fewer files.
    for (size_t i = 0; i + KEPT_GAMES < numbers.size(); ++i)
        fs::remove(gamePath(folder_, numbers[i]), error);
    // Once per game, after the removals: a backend that keeps the data directory elsewhere (the
    // browser's IndexedDB) copies the folder as it now is.
    engine::FileWriter::instance().reportWrite(path, true);
}

std::optional<std::string> ReplayStore::lastGame() const {
    const auto numbers = keptGames(folder_);
    if (numbers.empty())
        return std::nullopt;
    return gamePath(folder_, numbers.back());
}

std::optional<std::string> ReplayStore::bestGame() const {
    const std::string path = folder_ + "/" + BEST_GAME_FILE;
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return path;
}

}  // namespace com::kolta::deepfin
