/*
 * Keeps one boolean per hint in the player's settings, where a key that was never written reads as
 * not seen.
 */
#include "game/hints/HintMemory.h"

#include "engine/base/Settings.h"

#include <algorithm>

namespace com::kolta::deepfin {

bool SettingsHintMemory::seen(Hint hint) const {
    return engine::Settings::instance().getBool(hintSeenKey(hint), false);
}

void SettingsHintMemory::markSeen(Hint hint) {
    engine::Settings& settings = engine::Settings::instance();
    settings.setBool(hintSeenKey(hint), true);
    settings.flush();
}

std::vector<Hint> seenHints() {
    std::vector<Hint> seen;
    const SettingsHintMemory memory;
    for (Hint hint : ALL_HINTS)
        if (memory.seen(hint))
            seen.push_back(hint);
    return seen;
}

void setSeenHints(const std::vector<Hint>& seen) {
    engine::Settings& settings = engine::Settings::instance();
    // Hints absent from the list are written as false rather than skipped, so an empty list makes
    // all of them unseen again.
    for (Hint hint : ALL_HINTS)
        settings.setBool(hintSeenKey(hint), std::find(seen.begin(), seen.end(), hint) != seen.end());
    settings.flush();
}

}  // namespace com::kolta::deepfin
