#pragma once

#include "data/BombKind.h"
#include "data/GameData.h"

#include <array>

namespace com::kolta::deepfin {

// The player's lasting progress (coin balance, best score, a stock of each bomb kind) and the tally of
// the game in progress, changed only through operations that keep them sound: a count never goes
// negative or past MAX_STORED_COUNT, a purchase or a continue the balance cannot pay is refused and
// changes nothing, and every change to the lasting values is saved to the settings store at once (so
// leaving the app at any moment loses nothing). The tally is never stored. Main thread only.
//
// The values live in a GameData its owner hands in (the application's own, or a test's).
// The lasting values as stored: the balance, the best score and the stock of each bomb kind in kind
// order (slow, ice, toxic, electric).
struct StoredProgress {
    int coins = 0;
    int bestScore = 0;
    std::array<int, 4> bombs{};
};

class PlayerData {
public:
    explicit PlayerData(GameData& values) : values_(values) {}
    PlayerData(const PlayerData&) = delete;
    PlayerData& operator=(const PlayerData&) = delete;

    // Reads the lasting values from the settings store; keys never written give 100 coins, best score 0
    // and three of each bomb. A stored value outside 0..MAX_STORED_COUNT is brought within it.
    void load() { values_.load(); }
    // Writes the lasting values and flushes the store (the operations below do it themselves).
    void save() { values_.save(); }

    int coins() const { return values_.totalCoin; }
    int bestScore() const { return values_.bestScore; }
    // The stock of a kind; 0 for a value that is not a bomb kind.
    int bombs(BombKind kind) const;
    bool hasAnyBomb() const;

    // Coins from outside a game (a share, a rewarded video): the balance grows, the tally does not.
    // A negative amount is ignored.
    void addCoins(int amount);
    // Coins the game in progress pays (a coin shark, the pearl's coin pack): the balance and the
    // tally's coinsEarned grow. A negative amount is ignored.
    void earnCoins(int amount);
    // Pays `amount` from the balance. Refused (false, nothing changes) when the balance is short or the
    // amount negative.
    bool spend(int amount);
    // Adds `quantity` bombs of `kind` to the stock for `cost` coins. Refused when the balance is short,
    // the quantity is not positive, the cost negative or the kind unknown.
    bool buyBombs(BombKind kind, int quantity, int cost);
    // One bomb of `kind` from the stock, launched by the game in progress: counted in the tally.
    // Refused when the stock is empty.
    bool takeBomb(BombKind kind);
    // One bomb of `kind` into the stock (a pearl reward).
    void addBomb(BombKind kind);
    // Pays `price` to continue the game in progress: counted in the tally. Refused when the balance is
    // short.
    bool payForContinue(int price);
    // Records the score of a finished game. A score above the best becomes the best and is saved at
    // once. Returns whether it was a new best (a score equal to the best is not).
    bool submitScore(int finalScore) { return values_.submitScore(finalScore); }

    // The lasting values, for a copy kept aside (a replay keeps the player data its game started from).
    StoredProgress storedProgress() const;
    // Replaces the lasting values, each brought within 0..MAX_STORED_COUNT, and saves them (a watched
    // replay's player data, on a scratch data directory).
    void replaceStoredProgress(const StoredProgress& progress);

    // The game in progress.
    const GameTally& tally() const { return values_; }
    // Clears the tally for a new game; the lasting values stay.
    void startGame() { values_.resetTemporaryData(); }
    void addScore(int points) { values_.score = addToStoredCount(values_.score, points); }
    void countSharkKilled() { values_.sharksKilled += 1; }
    void countCoinCollected() { values_.coinsCollected += 1; }
    void countStroke() { values_.strokes += 1; }
    void countPearlReward() { values_.pearlRewards += 1; }

private:
    int* stock(BombKind kind);

    GameData& values_;
};

}  // namespace com::kolta::deepfin
