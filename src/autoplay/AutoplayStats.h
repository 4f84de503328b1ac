#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace com::kolta::deepfin {

// What the scripted tour did (see Tour): the screens it reached and the buttons it pressed, in order,
// and what it read and saw around its purchase.
struct TourRecord {
    // "menu", "game", "game_over", "shop" for a screen reached; "play", "replay", "home", "store",
    // "close" for a button pressed (once per visit of its screen); "buy" for a purchase the player data
    // shows.
    std::vector<std::string> steps;
    // The coin figure the menu showed at each visit.
    std::vector<int> menuCoins;
    // The shop's labels before the buy: the first row's price and the balance.
    int priceShown = 0;
    int balanceShown = 0;
    // The player data around the buy.
    int coinsBefore = 0;
    int coinsAfter = 0;
    int slowBefore = 0;
    int slowAfter = 0;
};

// What the autoplay player did, for the one-line summary a headless run prints at exit.
struct AutoplayStats {
    int games = 0;            // games started
    std::vector<int> scores;  // final score of each game, the one in progress included
    int strokes = 0;          // strokes drawn at a shark
    int recognizedRight = 0;  // strokes the recognizer named as the symbol meant
    int sharksSpawned = 0;    // over all games
    int continues = 0;        // scuba rescues taken
    int bombsUsed = 0;
    // Bombs used of each kind: slow, ice, toxic, electric.
    std::array<int, 4> bombsUsedByKind{};
    int pearlRewards = 0;
    // Coins the sharks dropped, over all games (the game's own count).
    int coinsCollected = 0;
    // Only for the scripted tour.
    std::optional<TourRecord> tour;

    // The best of `scores`, 0 when there is none.
    int best() const;
    // {"games":..,"best":..,"scores":[..],"strokes":..,"recognized_right":..,"sharks_spawned":..,
    //  "continues":..,"bombs_used":..,"pearl_rewards":..} on one line. A tour adds, last,
    //  "tour":{"steps":[".."],"menu_coins":[..],"price_shown":..,"balance_shown":..,"coins_before":..,
    //  "coins_after":..,"slow_before":..,"slow_after":..,"coins_collected":..,
    //  "bombs_used_by_kind":{"slow":..,"ice":..,"toxic":..,"electric":..}}: the figures its purchase is
    //  checked against (the endless summary keeps its set of keys).
    std::string toJson() const;
};

}  // namespace com::kolta::deepfin
