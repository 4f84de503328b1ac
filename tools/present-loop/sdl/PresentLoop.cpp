// The bare window loop: clear and present, nothing else, for a number of frames; writes the same
// per-frame lines and percentiles as `deepfin --frame-stats`. It opens the window as the game does
// (accelerated with vsync, or SDL's software renderer when SDL_RENDER_DRIVER=software); without vsync it
// sleeps to absolute 1/60 s deadlines.
//
//   present-loop [--frames N] [--window WxH] [--frame-stats FILE]
#include "engine/platform/FrameStats.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Options {
    int frames = 1800;
    int width = 1136;
    int height = 640;
    std::string statsPath;
};

// Every flag takes a value, so the arguments are read in pairs and a flag without one fails.
// Fields not named keep their defaults. Text that `atoi` cannot read gives 0, which the range test
// at the end turns down.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (name == "--frames") {
            options.frames = std::atoi(value);
        } else if (name == "--window") {
            // Both numbers must be read: "800x600" gives 2, while "800" gives 1 and is refused.
            if (std::sscanf(value, "%dx%d", &options.width, &options.height) != 2)
                return false;
        } else if (name == "--frame-stats") {
            options.statsPath = value;
        } else {
            return false;
        }
    }
    return options.frames > 0 && options.width > 0 && options.height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--frames N] [--window WxH] [--frame-stats FILE]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "present-loop: SDL video cannot start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("present-loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, 0);
    // A failed window leaves the renderer null too, so the single test further down covers both
    // failures.
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "present-loop: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Asks the renderer what it was really given, since the vsync flag is a request and the
    // fallback above does not make it. The answer decides whether the present or the sleep paces
    // the loop.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    std::printf("present-loop: renderer %s, %s\n", info.name, vsync ? "vsync" : "sleeping to deadlines");

    engine::FrameStats stats;
    if (!options.statsPath.empty())
        stats.open(options.statsPath);
    using Clock = std::chrono::steady_clock;
    // The cast to clock ticks drops the fraction: on a clock of nanoseconds, 1/60 s becomes
    // 16666666 ticks.
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    Clock::time_point deadline = Clock::now() + period;
    // The clock's zero point stands for "nothing presented yet". The first frame has no interval
    // to measure, so 1800 frames give 1799 samples.
    Clock::time_point lastPresent{};
    for (int frame = 0; frame < options.frames; ++frame) {
        const Clock::time_point workStart = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Ends the loop after the current pass: the remaining events are still drained and
            // this frame is still drawn, presented and measured.
            if (event.type == SDL_QUIT)
                frame = options.frames;
        }
        SDL_SetRenderDrawColor(renderer, 0, 40, 80, 255);
        SDL_RenderClear(renderer);
        // Taken before the sleep and the present, so that waiting for the deadline or the display
        // does not count as work.
        const Clock::time_point workEnd = Clock::now();
        if (!vsync) {
            std::this_thread::sleep_until(deadline);
            // Moves on from the previous deadline, not from the current time, so a late wake-up
            // does not push back the frames after it. When a deadline has already passed, the
            // sleep returns at once and the loop catches up.
            deadline += period;
        }
        SDL_RenderPresent(renderer);
        const Clock::time_point presented = Clock::now();
        // The interval runs from the end of one present to the end of the next, in milliseconds,
        // so it includes the waiting that the work time leaves out.
        if (lastPresent != Clock::time_point{}) {
            stats.add(std::chrono::duration<double, std::milli>(presented - lastPresent).count(),
                      std::chrono::duration<double, std::milli>(workEnd - workStart).count(), 1);
        }
        lastPresent = presented;
    }
    std::fputs(stats.report().c_str(), stdout);
    // The renderer goes before the window it draws to, and SDL itself is shut down last.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
