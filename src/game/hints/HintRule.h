#pragma once

#include "game/hints/Hint.h"
#include "game/hints/HintMemory.h"

#include <array>
#include <optional>

namespace com::kolta::deepfin {

// What the hints see of the game in one frame.
struct HintSituation {
    // Per hint, in ALL_HINTS order: true while the thing it explains matters.
    std::array<bool, ALL_HINTS.size()> matters{};
    // False while a banner would not be seen or would be in the way: the tutorial and its countdown,
    // the pause popup, the game-over popup.
    bool bannerWelcome = true;
    // True while a shark holds the game at the diver: then only the continue offer's banner is welcome,
    // so no other banner lingers over the offer.
    bool held = false;

    bool welcomes(Hint hint) const { return bannerWelcome && (!held || hint == Hint::ContinueOffer); }

    bool& operator[](Hint hint) { return matters[static_cast<size_t>(hint)]; }
    bool operator[](Hint hint) const { return matters[static_cast<size_t>(hint)]; }
};

// Decides the hint banner, frame by frame: at most one banner at a time and at most one new hint a
// frame, each hint once ever (the memory). A hint not yet seen is shown the first frame it matters
// while no banner is up, or while the banner up is a less urgent hint's (it replaces it). A banner
// stays at least MIN_SECONDS and at most MAX_SECONDS: it goes between the two once its moment is
// over, at once when its hint leaves with its moment (hintLeavesWithItsMoment), and at once when
// it stops being welcome. A hint that comes while another is up waits for its next moment.
class HintRule {
public:
    static constexpr float MIN_SECONDS = 2.5f;
    static constexpr float MAX_SECONDS = 4.0f;

    // What changes this frame: the banner up goes (hide), then `show` comes (when set).
    struct Change {
        bool hide = false;
        std::optional<Hint> show;
    };

    // `memory` must outlive the rule.
    explicit HintRule(HintMemory& memory) : memory_(memory) {}

    // One frame of `dt` seconds. The hint shown is marked seen at once.
    Change update(const HintSituation& now, float dt);
    std::optional<Hint> showing() const { return showing_; }

private:
    // The first hint in ALL_HINTS that matters now, is not seen yet and comes before `before`.
    std::optional<Hint> due(const HintSituation& now, std::optional<Hint> before) const;

    HintMemory& memory_;
    std::optional<Hint> showing_;
    float shownFor_ = 0;
};

}  // namespace com::kolta::deepfin
