/*
 * Ties each hint to its stored name, banner text and leave flag; name and flag come from one
 * table, so lookups by hint and by name agree.
 */
#include "game/hints/Hint.h"

#include "game/layer/GameLayer.h"

namespace com::kolta::deepfin {
namespace {

struct HintEntry {
    Hint hint;
    std::string_view name;
    bool leavesWithItsMoment;
};

constexpr HintEntry HINT_TABLE[] = {
    {Hint::ContinueOffer, "continue", true},
    {Hint::PearlOpen, "pearl", false},
    {Hint::BombButton, "bomb", false},
    {Hint::CoinShark, "coin_shark", false},
};

const HintEntry& entryOf(Hint hint) {
    for (const HintEntry& entry : HINT_TABLE)
        if (entry.hint == hint)
            return entry;
    // Reached only by a hint with no row in the table: it borrows the continue entry, and so would
    // share that hint's seen key too.
    return HINT_TABLE[0];
}

}  // namespace

std::string_view hintName(Hint hint) {
    return entryOf(hint).name;
}

std::optional<Hint> hintNamed(std::string_view name) {
    for (const HintEntry& entry : HINT_TABLE)
        if (entry.name == name)
            return entry.hint;
    return std::nullopt;
}

// PearlOpen gives "key_hint_pearl_seen". Renaming a table entry changes the key, so players who
// had seen that hint would be shown it again.
std::string hintSeenKey(Hint hint) {
    return "key_hint_" + std::string(hintName(hint)) + "_seen";
}

std::string hintText(Hint hint) {
    switch (hint) {
        case Hint::ContinueOffer:
            return "Tap the mask to go on\nfor " + std::to_string(GameLayer::CONTINUE_PRICE) + " coins!";
        case Hint::PearlOpen:
            return "The pearl is open!\nTap the diver to dive!";
        case Hint::BombButton:
            return "Sharks too close?\nTap a bomb below!";
        case Hint::CoinShark:
            return "Golden-finned sharks\ndrop a coin!";
    }
    return {};
}

bool hintLeavesWithItsMoment(Hint hint) {
    return entryOf(hint).leavesWithItsMoment;
}

}  // namespace com::kolta::deepfin
