#pragma once

#include <array>

namespace com::kolta::deepfin {

// The most coins, points or bombs the game stores or counts: far beyond any real game, and far enough
// below INT_MAX that no sum of two stored values overflows.
inline constexpr int MAX_STORED_COUNT = 999999999;

// `value` + `amount`, kept within 0..MAX_STORED_COUNT (a stored count is never negative).
int addToStoredCount(int value, int amount);

// What the game in progress has counted; never stored.
struct GameTally {
    int sharksKilled = 0;
    int coinsCollected = 0;
    int score = 0;
    // Coins paid into the balance by this game (coin sharks and the pearl), bombs launched, and
    // whether the game was continued; the records read them when the game ends.
    int coinsEarned = 0;
    int bombsUsed = 0;
    bool continued = false;
    // Strokes the game read in the stroke area, scuba rescues paid for, pearl rewards brought back and
    // bombs fired of each kind (slow, ice, toxic, electric).
    int strokes = 0;
    int continues = 0;
    int pearlRewards = 0;
    std::array<int, 4> bombsUsedByKind{};
};

// The values behind PlayerData: the player's lasting progress (coins, best score, bomb stock) mirrored
// from the settings store, and the tally of the game in progress. The application owns one (a test
// program hands its own in); game code changes them only through PlayerData. The stored members are 0
// until load(). Main thread only.
class GameData : public GameTally {
public:
    GameData() = default;

    // Reads the stored members; keys never written give 100 coins, best score 0 and three of each bomb.
    // A stored value outside 0..MAX_STORED_COUNT is brought within it.
    void load();
    // Writes all six stored members and flushes the store to disk.
    void save();
    // Clears the tally; the stored members stay as they are.
    void resetTemporaryData();
    // Records the score of a finished game. A score above the best becomes the best and is saved at
    // once, so closing the app on the game-over screen cannot lose it. Returns whether it was a new best
    // (a score equal to the best is not).
    bool submitScore(int finalScore);

    // Stored.
    int bestScore = 0;
    int totalCoin = 0;
    int slowCount = 0;
    int iceCount = 0;
    int toxicCount = 0;
    int electricCount = 0;
};

}  // namespace com::kolta::deepfin
