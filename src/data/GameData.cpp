#include "data/GameData.h"

#include "engine/base/Settings.h"

namespace com::kolta::deepfin {
namespace {

constexpr const char* KEY_TOTAL_COIN = "key_total_coin";
constexpr const char* KEY_BEST_SCORE = "key_best_score";
constexpr const char* KEY_SLOW_COUNT = "key_slow_count";
constexpr const char* KEY_ICE_COUNT = "key_ice_count";
constexpr const char* KEY_TOXIC_COUNT = "key_toxic_count";
constexpr const char* KEY_ELECTRIC_COUNT = "key_electric_count";

constexpr int FIRST_LAUNCH_COINS = 100;
constexpr int FIRST_LAUNCH_BOMBS = 3;

}  // namespace

GameData* GameData::getInstance() {
    static GameData instance;
    return &instance;
}

void GameData::load() {
    engine::Settings& settings = engine::Settings::instance();
    totalCoin = settings.getInt(KEY_TOTAL_COIN, FIRST_LAUNCH_COINS);
    bestScore = settings.getInt(KEY_BEST_SCORE, 0);
    slowCount = settings.getInt(KEY_SLOW_COUNT, FIRST_LAUNCH_BOMBS);
    toxicCount = settings.getInt(KEY_TOXIC_COUNT, FIRST_LAUNCH_BOMBS);
    iceCount = settings.getInt(KEY_ICE_COUNT, FIRST_LAUNCH_BOMBS);
    electricCount = settings.getInt(KEY_ELECTRIC_COUNT, FIRST_LAUNCH_BOMBS);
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
    sharksKilled = 0;
    coinsCollected = 0;
    score = 0;
    strokes = 0;
    continues = 0;
    pearlRewards = 0;
    bombsUsed = {};
}

bool GameData::submitScore(int finalScore) {
    if (finalScore <= bestScore)
        return false;
    bestScore = finalScore;
    save();
    return true;
}

}  // namespace com::kolta::deepfin
