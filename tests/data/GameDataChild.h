#pragma once

// Command line of the test binary run as a new process: FLAG DATA_DIR. The child loads the player data
// from DATA_DIR and prints the six stored members, space separated, in the order
// totalCoin bestScore slowCount iceCount toxicCount electricCount.
inline constexpr const char* GAME_DATA_CHILD_FLAG = "--game-data-child";
