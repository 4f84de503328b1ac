#pragma once

#include "data/BombKind.h"

namespace com::kolta::deepfin {

// Whether a game is being played or held by a shark at the diver (the continue offer, then game over).
enum class GameState { Running, Frozen };

// Life states of a shark. Only a bomb or the last slash leaves Normal; the wave logic removes a shark in
// Dead on its next frame.
enum class SharkState { Normal, Slowed, Frozen, Poisoned, Shocked, Dead };

// Shark kinds as the waves make them. The number is the one in the kind's picture names
// ("ani_shark_3_1.png"). Small sharks swim fast, large ones slowly; Large carries a chain of symbols
// after the first waves; the coin kinds drop a coin when they are removed.
enum class SharkKind { Small = 1, SmallCoin = 2, Large = 3, LargeCoin = 4 };

constexpr bool isLarge(SharkKind kind) {
    return kind == SharkKind::Large || kind == SharkKind::LargeCoin;
}
constexpr bool dropsCoin(SharkKind kind) {
    return kind == SharkKind::SmallCoin || kind == SharkKind::LargeCoin;
}
constexpr int pictureNumber(SharkKind kind) {
    return static_cast<int>(kind);
}

}  // namespace com::kolta::deepfin
