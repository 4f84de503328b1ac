#pragma once

#include "game/BombCatalogue.h"

#include <array>
#include <string>

namespace com::kolta::deepfin {

// The shop sells the bombs of BOMB_CATALOGUE (price, stock, analytics name): the entry at index i is
// shown in the weapon row numbered i + 1.

// Row numbers in the shop's scene document: weapon rows 1 .. 4, the Watch Video row 8.
inline constexpr int SHOP_WEAPON_ROW_COUNT = static_cast<int>(BOMB_CATALOGUE.size());
inline constexpr int SHOP_GET_COIN_ROW = 8;
inline constexpr std::array<int, 5> SHOP_ROW_NUMBERS = {1, 2, 3, 4, SHOP_GET_COIN_ROW};

// The scene document's name of the row numbered `rowNumber`: "item_<rowNumber>".
std::string shopRowName(int rowNumber);

}  // namespace com::kolta::deepfin
