#pragma once

#include <string>

namespace com::kolta {

inline constexpr const char* LEADERBOARD_ID_HIGHSCORE = "com.kolta.deepfin.highscore";

// The leaderboard. This platform has none: every operation returns at once without effect (the call is
// written to the debug log).
class GameServices {
public:
    // Whether a leaderboard service is there to show; never on this platform.
    bool isLeaderBoardAvailable() const { return false; }
    void showLeaderBoard(const std::string& leaderboardId);
};

}  // namespace com::kolta
