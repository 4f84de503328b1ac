/*
 * Moves the player's coins, best score and bomb stock between memory and the engine's settings
 * store. load() clamps what it reads, addToStoredCount() keeps changed counts in the same range,
 * and save() writes the whole set at once. The tally of the current game is reset separately and
 * is not stored here.
 */
#include "data/GameData.h"

#include "engine/base/Settings.h"

#include <algorithm>

namespace com::kolta::deepfin {
namespace {

// Renaming a key makes load() miss the saved value and fall back to the default.
constexpr const char* KEY_TOTAL_COIN = "key_total_coin";
constexpr const char* KEY_BEST_SCORE = "key_best_score";
constexpr const char* KEY_SLOW_COUNT = "key_slow_count";
constexpr const char* KEY_ICE_COUNT = "key_ice_count";
constexpr const char* KEY_TOXIC_COUNT = "key_toxic_count";
constexpr const char* KEY_ELECTRIC_COUNT = "key_electric_count";

constexpr int FIRST_LAUNCH_COINS = 100;
constexpr int FIRST_LAUNCH_BOMBS = 3;

// Clamping on read keeps a negative or oversized stored value out of the game.
int storedCount(const char* key, int defaultValue) {
    return std::clamp(engine::Settings::instance().getInt(key, defaultValue), 0, MAX_STORED_COUNT);
}

}  // namespace

// Results stop at the limits: 5 plus -8 gives 0, not -3.
int addToStoredCount(int value, int amount) {
    // Both sides are clamped first, so the sum stays far inside the int range.
    const long long sum = static_cast<long long>(std::clamp(value, 0, MAX_STORED_COUNT)) +
                          std::clamp(amount, -MAX_STORED_COUNT, MAX_STORED_COUNT);
    return static_cast<int>(std::clamp<long long>(sum, 0, MAX_STORED_COUNT));
}

void GameData::load() {
    totalCoin = storedCount(KEY_TOTAL_COIN, FIRST_LAUNCH_COINS);
    bestScore = storedCount(KEY_BEST_SCORE, 0);
    slowCount = storedCount(KEY_SLOW_COUNT, FIRST_LAUNCH_BOMBS);
    toxicCount = storedCount(KEY_TOXIC_COUNT, FIRST_LAUNCH_BOMBS);
    iceCount = storedCount(KEY_ICE_COUNT, FIRST_LAUNCH_BOMBS);
    electricCount = storedCount(KEY_ELECTRIC_COUNT, FIRST_LAUNCH_BOMBS);
}

void GameData::save() {
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(KEY_TOTAL_COIN, totalCoin);
    settings.setInt(KEY_BEST_SCORE, bestScore);
    settings.setInt(KEY_SLOW_COUNT, slowCount);
    settings.setInt(KEY_ICE_COUNT, iceCount);
    settings.setInt(KEY_TOXIC_COUNT, toxicCount);
    settings.setInt(KEY_ELECTRIC_COUNT, electricCount);
    settings.flush();
}

void GameData::resetTemporaryData() {
    // Assigns just the GameTally base, so coins, best score and bombs keep their values.
    static_cast<GameTally&>(*this) = GameTally{};
}

// A tie is no record: with a best of 500, another 500 returns false and 501 is stored. The save
// also writes the current coins and bombs.
bool GameData::submitScore(int finalScore) {
    if (finalScore <= bestScore)
        return false;
    bestScore = finalScore;
    save();
    return true;
}

}  // namespace com::kolta::deepfin
