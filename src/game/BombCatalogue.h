#pragma once

#include "game/Kinds.h"

#include <array>
#include <cstddef>

namespace com::kolta::deepfin {

// Everything the game, the shop and the autoplay player know about one bomb kind.
struct BombSpec {
    BombKind kind;
    // The kind's key in the autoplay summary ("slow").
    const char* name;
    // The bomb itself, on a torpedo and on a pickup.
    const char* picture;
    // The item board's button and the cooldown ring over it.
    const char* button;
    const char* cooldownRing;
    // A launched torpedo's scale.
    float torpedoScale;
    // Coins for one in the shop, and the name the shop's buy analytics label ends with (kept as the
    // analytics reports know it).
    int price;
    const char* shopEventName;
};

// In kind order, which is also the order of the shop's weapon rows 1..4.
inline constexpr std::array<BombSpec, 4> BOMB_CATALOGUE = {{
    {BombKind::Slow, "slow", "img_slow.png", "btn_slow.png", "img_circle_slow.png", 0.8f, 7, "Slow Torpedo"},
    {BombKind::Ice, "ice", "img_ice.png", "btn_ice.png", "img_circle_ice.png", 0.7f, 10, "Ice Torpedo"},
    {BombKind::Toxic, "toxic", "img_toxic.png", "btn_toxic.png", "img_circle_toxic.png", 0.8f, 15,
     "Poission Torpedo"},
    {BombKind::Electric, "electric", "img_electric.png", "btn_elec.png", "img_cicle_electric.png", 0.7f, 15,
     "Electric Torpedo"},
}};

// The kind's place in BOMB_CATALOGUE (slow 0 .. electric 3).
constexpr size_t bombIndex(BombKind kind) {
    return static_cast<size_t>(kind) - static_cast<size_t>(BombKind::Slow);
}
// True for the four kinds of the catalogue; a value read from elsewhere is checked with it first.
constexpr bool isBombKind(BombKind kind) {
    return kind >= BombKind::Slow && kind <= BombKind::Electric;
}
// The catalogue entry of a kind; `kind` must be one of the four.
constexpr const BombSpec& bombSpec(BombKind kind) {
    return BOMB_CATALOGUE[bombIndex(kind)];
}
static_assert(bombSpec(BombKind::Slow).kind == BombKind::Slow &&
                  bombSpec(BombKind::Ice).kind == BombKind::Ice &&
                  bombSpec(BombKind::Toxic).kind == BombKind::Toxic &&
                  bombSpec(BombKind::Electric).kind == BombKind::Electric,
              "BOMB_CATALOGUE lists the kinds in their order");

}  // namespace com::kolta::deepfin
