#pragma once

#include "data/GameData.h"

#include <array>
#include <string>

namespace com::kolta::deepfin {

// Coins for one slow, ice, toxic and electric bomb. Less one, a bomb kind (ITEM_SLOW .. ITEM_ELECTRIC)
// indexes it; bomb k is shown in the shop row numbered k + 1.
inline constexpr std::array<int, 4> prices = {7, 10, 15, 15};

// What the shop sells in each weapon row, in the order of `prices`.
struct ShopWeapon {
    // Appended to the buy button's analytics label.
    const char* buyEventName;
    // The player data member holding how many the player owns.
    int GameData::*owned;
};

inline constexpr std::array<ShopWeapon, prices.size()> SHOP_WEAPONS = {{
    {"Slow Torpedo", &GameData::slowCount},
    {"Ice Torpedo", &GameData::iceCount},
    {"Poission Torpedo", &GameData::toxicCount},
    {"Electric Torpedo", &GameData::electricCount},
}};

// Row numbers in the shop's scene document: weapon rows 1 .. 4, the Watch Video row 8.
inline constexpr int SHOP_WEAPON_ROW_COUNT = static_cast<int>(prices.size());
inline constexpr int SHOP_GET_COIN_ROW = 8;
inline constexpr std::array<int, 5> SHOP_ROW_NUMBERS = {1, 2, 3, 4, SHOP_GET_COIN_ROW};

// The scene document's name of the row numbered `rowNumber`: "item_<rowNumber>".
std::string shopRowName(int rowNumber);

}  // namespace com::kolta::deepfin
