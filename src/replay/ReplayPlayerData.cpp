#include "replay/ReplayPlayerData.h"

#include "data/GameData.h"
#include "data/PlayerSettings.h"
#include "engine/base/DataDir.h"
#include "engine/base/DurableFile.h"
#include "engine/base/FileRead.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "game/hints/HintMemory.h"
#include "game/layer/GameLayer.h"
#include "gesture/GestureRecognizer.h"

#include <utility>

namespace com::kolta::deepfin {
namespace {

// The stored members of the player data and where a replay keeps each.
const std::pair<int GameData::*, int ReplayPlayerData::*> STORED_COUNTS[] = {
    {&GameData::totalCoin, &ReplayPlayerData::totalCoin},
    {&GameData::bestScore, &ReplayPlayerData::bestScore},
    {&GameData::slowCount, &ReplayPlayerData::slowCount},
    {&GameData::iceCount, &ReplayPlayerData::iceCount},
    {&GameData::toxicCount, &ReplayPlayerData::toxicCount},
    {&GameData::electricCount, &ReplayPlayerData::electricCount},
};

std::string personalTemplatePath() {
    return engine::dataDirectory() + "/" + PERSONAL_TEMPLATE_FILE;
}

// The player's own templates as stored; empty when there are none or the file is not usable.
std::string personalTemplateText() {
    engine::FileRead read = engine::readRegularFile(personalTemplatePath(), engine::MAX_DATA_FILE_BYTES);
    return read.ok() ? std::move(read.contents) : std::string();
}

// The hints a watch starts with: those of the recording, or every hint for a recording made before
// the game had hints (its player saw none, and neither does its viewer).
std::vector<Hint> hintsToApply(const std::optional<std::vector<std::string>>& names) {
    if (!names)
        return {ALL_HINTS.begin(), ALL_HINTS.end()};
    std::vector<Hint> hints;
    for (const std::string& name : *names) {
        if (const auto hint = hintNamed(name))
            hints.push_back(*hint);
        else
            engine::logWarning("replay: unknown hint '" + name + "'");
    }
    return hints;
}

}  // namespace

ReplayPlayerData currentPlayerData(const GestureRecognizer& recognizer) {
    const GameData& game = *GameData::getInstance();
    ReplayPlayerData data;
    for (const auto& [stored, kept] : STORED_COUNTS)
        data.*kept = game.*stored;
    data.tutorialSeen = engine::Settings::instance().getBool(GameLayer::TUTORIAL_SEEN_KEY, false);
    data.gameSpeedPercent = PlayerSettings::gameSpeedPercent();
    data.highContrastSymbols = PlayerSettings::highContrastSymbols();
    data.recognitionMethod = recognizer.method();
    data.personalTemplates = personalTemplateText();
    data.hintsSeen.emplace();
    for (Hint hint : seenHints())
        data.hintsSeen->emplace_back(hintName(hint));
    return data;
}

void applyPlayerData(GestureRecognizer& recognizer, const ReplayPlayerData& data) {
    GameData& game = *GameData::getInstance();
    for (const auto& [stored, kept] : STORED_COUNTS)
        game.*stored = data.*kept;
    engine::Settings::instance().setBool(GameLayer::TUTORIAL_SEEN_KEY, data.tutorialSeen);
    game.save();
    PlayerSettings::setGameSpeedPercent(data.gameSpeedPercent);
    PlayerSettings::setHighContrastSymbols(data.highContrastSymbols);
    setSeenHints(hintsToApply(data.hintsSeen));
    if (!data.recognitionMethod.empty() && !recognizer.setMethod(data.recognitionMethod))
        engine::logWarning("replay: unknown recognition method '" + data.recognitionMethod + "'");
    const std::string path = personalTemplatePath();
    if (!data.personalTemplates.empty()) {
        if (const std::string problem =
                engine::replaceFileAtomically(engine::dataDirectory(), path, data.personalTemplates);
            !problem.empty())
            engine::logWarning("replay: the player's own templates are not used: " + problem);
    }
    recognizer.usePersonalTemplates();
}

}  // namespace com::kolta::deepfin
