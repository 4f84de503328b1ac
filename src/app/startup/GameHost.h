#pragma once

#include "app/startup/LaunchOptions.h"

namespace com::kolta::deepfin {

// Runs the game as the options say, from the launch to the end, and returns the exit status: 0 after a
// clean end (the game ended itself, the window was closed or the --seconds budget ran out), 1 when the
// window cannot be opened or the launch fails. Headless runs step fixed 1/60 s frames with the silent
// audio backend and need no display. The settings are flushed before it returns.
int runGame(const LaunchOptions& options);

}  // namespace com::kolta::deepfin
