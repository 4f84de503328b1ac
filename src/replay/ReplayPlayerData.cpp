#include "replay/ReplayPlayerData.h"

#include "data/GameData.h"
#include "engine/base/Settings.h"
#include "game/layer/GameLayer.h"

namespace com::kolta::deepfin {

ReplayPlayerData currentPlayerData() {
    const GameData& game = *GameData::getInstance();
    ReplayPlayerData data;
    data.totalCoin = game.totalCoin;
    data.bestScore = game.bestScore;
    data.slowCount = game.slowCount;
    data.iceCount = game.iceCount;
    data.toxicCount = game.toxicCount;
    data.electricCount = game.electricCount;
    data.tutorialSeen = engine::Settings::instance().getBool(GameLayer::TUTORIAL_SEEN_KEY, false);
    return data;
}

void applyPlayerData(const ReplayPlayerData& data) {
    GameData& game = *GameData::getInstance();
    game.totalCoin = data.totalCoin;
    game.bestScore = data.bestScore;
    game.slowCount = data.slowCount;
    game.iceCount = data.iceCount;
    game.toxicCount = data.toxicCount;
    game.electricCount = data.electricCount;
    engine::Settings::instance().setBool(GameLayer::TUTORIAL_SEEN_KEY, data.tutorialSeen);
    game.save();
}

}  // namespace com::kolta::deepfin
