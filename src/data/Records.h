#pragma once

#include "engine/base/PlayerFile.h"

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// One of the ten best games: its score, the day it was played (YYYY-MM-DD, local time) and the game
// speed it was played at, in percent.
struct RecordEntry {
    int score = 0;
    std::string date;
    int speedPercent = 100;
};

// What a finished game adds to the records.
struct GameResult {
    int score = 0;
    int sharksSlashed = 0;
    int coinsEarned = 0;
    int bombsUsed = 0;
    bool continued = false;
    int speedPercent = 100;
};

// The player's own records, kept in "records.json" in the data directory: the ten best scores and the
// lifetime figures. Read on first use, through an engine::PlayerFile (at most 64 KB): the file is
// replaced atomically on every save, on the writer thread when it runs (a kill leaves the old file or
// the new one). A change of data directory (tests, tools) reads the records there on the next use. A
// missing file gives empty records silently; a file that cannot be read as records is moved aside
// whole to "records.json.broken-<date>-<time>" (one log line) and the records start empty; a file that
// exists but cannot be opened, or is not a regular file, is never replaced: the records of this
// process stay in memory (one log line). Out-of-range figures are clamped. Main thread only.
class Records {
public:
    static constexpr size_t BEST_COUNT = 10;
    // Every figure is kept between 0 and this, so adding a game never overflows.
    static constexpr int MAX_FIGURE = 536870911;

    Records() = default;
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Adds a finished game played on `date` and saves: the lifetime figures grow, the streak of games
    // without a continue grows or starts again, and a score above 0 enters the ten best when it beats
    // the tenth (an equal score stays behind the ones already there). Returns the place it took
    // (1 = best) or 0.
    int addGame(const GameResult& game, const std::string& date);

    const std::vector<RecordEntry>& best() { return current().best_; }
    int games() { return current().games_; }
    int sharksSlashed() { return current().sharks_; }
    int coinsEarned() { return current().coins_; }
    int bombsUsed() { return current().bombs_; }
    // The longest run of games without a continue, and the run in progress.
    int bestStreak() { return current().bestStreak_; }
    int currentStreak() { return current().streak_; }

    // Forgets the records in memory and reads the file again (from the current data directory).
    void reload();
    static std::string filePath();

    // Today's date in the local time zone, YYYY-MM-DD.
    static std::string today();

private:
    // This, loaded from the current data directory.
    Records& current();
    void load();
    bool save();

    std::vector<RecordEntry> best_;
    int games_ = 0;
    int sharks_ = 0;
    int coins_ = 0;
    int bombs_ = 0;
    int bestStreak_ = 0;
    int streak_ = 0;
    static constexpr const char* FILE_NAME = "records.json";
    // Far above what ten entries and six figures take; a larger file is not ours.
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024;
    engine::PlayerFile file_{FILE_NAME, MAX_FILE_BYTES};
    // The data directory the records were read from; empty before the first read.
    std::string loadedFrom_;
};

}  // namespace com::kolta::deepfin
