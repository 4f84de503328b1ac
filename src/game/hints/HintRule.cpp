/*
 * Steps the banner in two stages a frame: first the one showing may end, then a more urgent unseen
 * hint may start, so one change can both hide and show.
 */
#include "game/hints/HintRule.h"

namespace com::kolta::deepfin {

std::optional<Hint> HintRule::due(const HintSituation& now, std::optional<Hint> before) const {
    for (Hint hint : ALL_HINTS) {
        // Reaching the hint already up ends the search: with BombButton up, only ContinueOffer or
        // PearlOpen can replace it, and a hint never replaces itself.
        if (before && hint == *before)
            return std::nullopt;
        if (now[hint] && now.welcomes(hint) && !memory_.seen(hint))
            return hint;
    }
    return std::nullopt;
}

HintRule::Change HintRule::update(const HintSituation& now, float dt) {
    Change change;
    if (showing_) {
        shownFor_ += dt;
        const bool over = !now[*showing_];
        const bool goes = !now.welcomes(*showing_) || shownFor_ >= MAX_SECONDS ||
                          (over && (shownFor_ >= MIN_SECONDS || hintLeavesWithItsMoment(*showing_)));
        if (goes) {
            change.hide = true;
            showing_.reset();
        }
    }
    if (!now.bannerWelcome)
        return change;
    const std::optional<Hint> next = due(now, showing_);
    if (!next)
        return change;
    change.hide = change.hide || showing_.has_value();
    change.show = next;
    showing_ = next;
    shownFor_ = 0;
    memory_.markSeen(*next);
    return change;
}

}  // namespace com::kolta::deepfin
