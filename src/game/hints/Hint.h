#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace com::kolta::deepfin {

// The short hints of a player's first games, one for each thing the tutorial does not teach. Listed
// from the most urgent: a hint that matters replaces the banner of one listed after it.
enum class Hint { ContinueOffer, PearlOpen, BombButton, CoinShark };

inline constexpr std::array<Hint, 4> ALL_HINTS = {Hint::ContinueOffer, Hint::PearlOpen, Hint::BombButton,
                                                  Hint::CoinShark};

// The hint's name in the player's files: "continue", "pearl", "bomb", "coin_shark".
std::string_view hintName(Hint hint);
// The hint of that name; nullopt for any other text.
std::optional<Hint> hintNamed(std::string_view name);
// The settings key that remembers the hint was shown: "key_hint_<name>_seen".
std::string hintSeenKey(Hint hint);
// What the banner says.
std::string hintText(Hint hint);
// True when the banner leaves as soon as its moment is over (the continue offer's popup closed), rather
// than staying long enough to be read.
bool hintLeavesWithItsMoment(Hint hint);

}  // namespace com::kolta::deepfin
