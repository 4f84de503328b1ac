#pragma once

namespace engine {

// The window loops' one clock: seconds on SDL's performance counter.
double sdlSecondsNow();
// Sleeps until `deadline` on that clock without spinning; returns the time it woke.
double sleepUntil(double deadline);

}  // namespace engine
