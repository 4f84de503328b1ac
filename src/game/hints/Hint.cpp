#include "game/hints/Hint.h"

#include "game/layer/GameLayer.h"

namespace com::kolta::deepfin {
namespace {

struct HintSpec {
    Hint hint;
    std::string_view name;
    bool leavesWithItsMoment;
};

constexpr HintSpec HINT_SPECS[] = {
    {Hint::ContinueOffer, "continue", true},
    {Hint::PearlOpen, "pearl", false},
    {Hint::BombButton, "bomb", false},
    {Hint::CoinShark, "coin_shark", false},
};

const HintSpec& specOf(Hint hint) {
    for (const HintSpec& spec : HINT_SPECS)
        if (spec.hint == hint)
            return spec;
    return HINT_SPECS[0];
}

}  // namespace

std::string_view hintName(Hint hint) {
    return specOf(hint).name;
}

std::optional<Hint> hintNamed(std::string_view name) {
    for (const HintSpec& spec : HINT_SPECS)
        if (spec.name == name)
            return spec.hint;
    return std::nullopt;
}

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
    return specOf(hint).leavesWithItsMoment;
}

}  // namespace com::kolta::deepfin
