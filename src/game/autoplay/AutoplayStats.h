#pragma once

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// What the autoplay player did, for the one-line summary a headless run prints at exit.
struct AutoplayStats {
    int games = 0;            // games started
    std::vector<int> scores;  // final score of each game, the one in progress included
    int strokes = 0;          // strokes drawn at a shark
    int recognizedRight = 0;  // strokes the recognizer named as the symbol meant
    int sharksSpawned = 0;    // over all games
    int continues = 0;        // scuba rescues taken
    int bombsUsed = 0;
    int pearlRewards = 0;

    // The best of `scores`, 0 when there is none.
    int best() const;
    // {"games":..,"best":..,"scores":[..],"strokes":..,"recognized_right":..,"sharks_spawned":..,
    //  "continues":..,"bombs_used":..,"pearl_rewards":..} on one line.
    std::string toJson() const;
};

}  // namespace com::kolta::deepfin
