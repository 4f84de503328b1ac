// The bare window loop: clear and present, nothing else, for a number of frames; writes the same
// per-frame lines and percentiles as `deepfin --frame-stats`. It opens the window's renderer and paces
// exactly as the game's window host does (SdlWindowRenderer, FramePacer): vsync where the present waits
// for the display, else a sleep to absolute 1/60 s deadlines.
//
//   present-loop [--frames N] [--window WxH] [--frame-stats FILE]
#include "engine/platform/FramePacer.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/sdl/SdlClock.h"
#include "engine/platform/sdl/SdlWindowRenderer.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Options {
    int frames = 1800;
    int width = 1136;
    int height = 640;
    std::string statsPath;
};

// Arguments are read as name and value pairs, so a name left without a value fails, as does an
// unknown name. Values already stored stay in options on failure, which is harmless to main
// because it exits with the usage text.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc)
            return false;
        const char* value = argv[++i];
        if (name == "--frames") {
            // Text that is not a number gives 0, which the range check at the end turns down.
            options.frames = std::atoi(value);
        } else if (name == "--window") {
            // Both numbers must be read: "800x600" counts 2 and passes, while "800" counts 1 and
            // fails.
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
    engine::SdlWindowRenderer output;
    if (!window || !output.open(window)) {
        std::fprintf(stderr, "present-loop: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }

    engine::FrameStats stats;
    if (!options.statsPath.empty())
        stats.open(options.statsPath);
    engine::FramePacer pacer(1.0 / 60, output.vsync(), engine::sdlSecondsNow());
    // Negative means nothing has been presented yet. The first frame has no interval to measure,
    // so 1800 frames give 1799 entries in the statistics.
    double lastPresent = -1;
    for (int frame = 0; frame < options.frames; ++frame) {
        const double workStart = engine::sdlSecondsNow();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Quitting does not cut the current frame short: it is still drawn, presented and
            // counted, and the loop condition fails afterwards.
            if (event.type == SDL_QUIT)
                frame = options.frames;
        }
        pacer.stepsDue(workStart);
        SDL_SetRenderDrawColor(output.get(), 0, 40, 80, 255);
        SDL_RenderClear(output.get());
        // Runs before workEnd is read, so the time spent finishing the drawing counts as work and
        // comes ahead of the sleep to the deadline.
        if (!pacer.vsyncHonoured())
            output.finishDrawing();
        const double workEnd = engine::sdlSecondsNow();
        const double handedOver = engine::sleepUntil(pacer.handOverAt(workEnd));
        output.present();
        const double presented = engine::sdlSecondsNow();
        // The pacer gets both ends of the present, the moment the sleep returned and the moment
        // the present did. Its verdict on vsync is asked for again just below, so this call has to
        // come first.
        pacer.presented(handedOver, presented);
        if (output.vsync() && !pacer.vsyncHonoured())
            output.stopVsync();
        // Seconds become milliseconds here: presents 1/60 s apart are entered as about 16.67. The
        // work time leaves out both the sleep and the present.
        if (lastPresent >= 0)
            stats.add((presented - lastPresent) * 1000, (workEnd - workStart) * 1000, 1);
        lastPresent = presented;
    }
    std::printf("present-loop: renderer %s, %s\n", output.name(),
                pacer.vsyncHonoured() ? "vsync" : "sleeping to deadlines");
    std::fputs(stats.report().c_str(), stdout);
    // Taken down in reverse order of creation: the renderer goes before its window, and the window
    // before SDL itself.
    output.close();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
