#pragma once

#include "startup/LaunchOptions.h"

namespace com::kolta::deepfin {

// Runs the game as the options say, from the launch to the end, and returns the exit status: 0 after a
// clean end (the game ended itself, the window was closed or the --seconds budget ran out), 1 when the
// window cannot be opened, the launch fails, the screenshot cannot be written or a save of the player's
// progress failed, 3 when another program holds the data directory (nothing is then read or written).
// Headless runs step fixed 1/60 s frames with the silent audio backend and need no display. The data
// directory is locked for the run and keeps its log file (deepfin.log); saves are written by
// FileWriter's thread, which is flushed and joined before it returns.
int runGame(const LaunchOptions& options);

}  // namespace com::kolta::deepfin
