#pragma once

#include "replay/Replay.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace com::kolta::deepfin {

// The replays folder: the last KEPT_GAMES games as "game-<n>.dfreplay" (n counts up) and the best game
// as "best.dfreplay". save() encodes on the caller's thread and, while the player's saves go to a writer
// thread (engine::FileWriter in the background), hands the file to a writer thread of the store's own
// (else it writes at once, as the saves are), which writes it durably (a temporary file beside it, synced,
// renamed over the name, the folder synced), so a kill at any moment leaves whole files only; it then removes
// the games past the last KEPT_GAMES and, when the game scored more than the best one kept, writes it as the
// best too. Temporary files a killed writer left are removed before the first write. A failed write logs one
// line. Each game kept is reported to engine::FileWriter's write hook (FileWriter::reportWrite), as the
// saves are, so a backend that mirrors the data directory (the browser's IndexedDB) keeps the replays too.
class ReplayStore {
public:
    static constexpr int KEPT_GAMES = 20;
    static constexpr const char* BEST_GAME_FILE = "best.dfreplay";

    // The folder inside `dataDirectory`.
    explicit ReplayStore(std::string dataDirectory);
    // Waits for the writes queued so far.
    ~ReplayStore();
    ReplayStore(const ReplayStore&) = delete;
    ReplayStore& operator=(const ReplayStore&) = delete;

    void save(const Replay& replay);
    // Returns once every replay saved so far is on disk (or has failed).
    void flush();

    const std::string& folder() const { return folder_; }
    // The newest game kept, and the best one; nullopt when there is none. They read the folder, so
    // call flush() first to see the games just saved.
    std::optional<std::string> lastGame() const;
    std::optional<std::string> bestGame() const;

private:
    struct Job {
        std::string bytes;
        int score = 0;
    };

    void run();
    void write(const Job& job);
    void prepareFolder();

    std::string folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool prepared_ = false;
    int nextNumber_ = 0;
    std::optional<int> bestScore_;
    std::thread thread_;
};

}  // namespace com::kolta::deepfin
