#pragma once

#include "TourDriver.h"

#include <cstdint>

namespace com::kolta::deepfin {

// The shots of the tour, in the order a player meets them, from a game launched on a fresh data
// directory: splash.png, menu_switches_open.png, settings.png, practice.png, tutorial_step.png,
// item_board_cooldown.png, game_busy.png, pause.png, continue_offer.png, game_over_share_open.png,
// records.png, shop_weapons.png, shop_getcoin.png. Each screen is reached through its real buttons. Throws
// TourError at the first step that cannot be done.
void runScreenshotTour(TourDriver& tour, uint32_t seed);

}  // namespace com::kolta::deepfin
