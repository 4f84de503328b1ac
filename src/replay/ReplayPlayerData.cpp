/*
 * Carries the player's state between the running game and a ReplayPlayerData, in both directions.
 * currentPlayerData gathers the stored progress, the settings, the recognition method, the
 * personal templates and the seen hints into one value; applyPlayerData writes such a value back
 * to the same places. Both go through one table of member pointers for the bombs, so a stock
 * returns to the slot it was read from. The personal templates travel as the whole text of one
 * file in the data directory.
 */
#include "replay/ReplayPlayerData.h"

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

// Where a replay keeps each bomb stock, in kind order.
constexpr int ReplayPlayerData::*STORED_BOMBS[] = {&ReplayPlayerData::slowCount, &ReplayPlayerData::iceCount,
                                                   &ReplayPlayerData::toxicCount,
                                                   &ReplayPlayerData::electricCount};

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
    // An absent list and an empty one differ: nullopt gives every hint, while an empty list gives
    // none and so stands for a player who had seen no hint yet.
    if (!names)
        return {ALL_HINTS.begin(), ALL_HINTS.end()};
    std::vector<Hint> hints;
    for (const std::string& name : *names) {
        // An unknown name is logged and skipped, so the other hints of the recording still apply.
        if (const auto hint = hintNamed(name))
            hints.push_back(*hint);
        else
            engine::logWarning("replay: unknown hint '" + name + "'");
    }
    return hints;
}

}  // namespace

ReplayPlayerData currentPlayerData(const GameContext& context) {
    const StoredProgress progress = context.player.storedProgress();
    ReplayPlayerData data;
    data.totalCoin = progress.coins;
    data.bestScore = progress.bestScore;
    // The loop is bounded by progress.bombs, not by the table: index 0 fills slowCount and index 3
    // electricCount. A further bomb kind needs its entry in STORED_BOMBS too, or both loops read
    // past the table's end.
    for (size_t i = 0; i < progress.bombs.size(); ++i)
        data.*STORED_BOMBS[i] = progress.bombs[i];
    data.tutorialSeen = engine::Settings::instance().getBool(GameLayer::TUTORIAL_SEEN_KEY, false);
    data.gameSpeedPercent = PlayerSettings::gameSpeedPercent();
    data.highContrastSymbols = PlayerSettings::highContrastSymbols();
    data.recognitionMethod = context.recognizer.method();
    data.personalTemplates = personalTemplateText();
    // The list is created even when no hint follows. Left absent, it would make hintsToApply
    // return every hint for a player who has seen none.
    data.hintsSeen.emplace();
    for (Hint hint : seenHints())
        data.hintsSeen->emplace_back(hintName(hint));
    return data;
}

void applyPlayerData(GameContext& context, const ReplayPlayerData& data) {
    StoredProgress progress{data.totalCoin, data.bestScore, {}};
    for (size_t i = 0; i < progress.bombs.size(); ++i)
        progress.bombs[i] = data.*STORED_BOMBS[i];
    engine::Settings::instance().setBool(GameLayer::TUTORIAL_SEEN_KEY, data.tutorialSeen);
    context.player.replaceStoredProgress(progress);
    GestureRecognizer& recognizer = context.recognizer;
    PlayerSettings::setGameSpeedPercent(data.gameSpeedPercent);
    PlayerSettings::setHighContrastSymbols(data.highContrastSymbols);
    setSeenHints(hintsToApply(data.hintsSeen));
    // An empty name leaves the recognizer's method as it is. A name that setMethod refuses is only
    // logged, and the rest of the data is still applied.
    if (!data.recognitionMethod.empty() && !recognizer.setMethod(data.recognitionMethod))
        engine::logWarning("replay: unknown recognition method '" + data.recognitionMethod + "'");
    const std::string path = personalTemplatePath();
    if (!data.personalTemplates.empty()) {
        // The call answers with the text of the problem, which is empty on success.
        if (const std::string problem =
                engine::replaceFileAtomically(engine::dataDirectory(), path, data.personalTemplates);
            !problem.empty())
            engine::logWarning("replay: the player's own templates are not used: " + problem);
    }
    // This comes after the file is replaced, so that the recognizer is not pointed at the
    // templates while the old text is still in place. It also runs when there was nothing to write
    // or the write failed.
    recognizer.usePersonalTemplates();
}

}  // namespace com::kolta::deepfin
