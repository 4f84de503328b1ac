/*
 * Reads SDL's performance counter as seconds and sleeps up to an absolute time on it.
 */
#include "engine/platform/sdl/SdlClock.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace engine {

double sdlSecondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double sleepUntil(double deadline) {
    const double wait = deadline - sdlSecondsNow();
    // A deadline already past returns at once.
    if (wait > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // Read again, since a sleep can overrun its deadline.
    return sdlSecondsNow();
}

}  // namespace engine
