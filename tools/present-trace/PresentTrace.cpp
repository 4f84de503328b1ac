// A preloaded library that records every present of any SDL program, so that builds of any age are
// measured the same way, whatever their own statistics leave out:
//
//   PRESENT_TRACE=FILE LD_PRELOAD=.../libpresent-trace.so PROGRAM ...
//
// FILE gets one line per call of SDL_RenderPresent (R), SDL_UpdateWindowSurface (U), SDL_GL_SwapWindow
// (G) or glXCopySubBufferMESA (C, looked up through SDL_GL_GetProcAddress; a frame shown that way makes
// one call per changed area) made by the program: the kind, when the call began and when it returned, in
// milliseconds on the monotonic clock since the library was loaded (just before the program's main). The
// calls go on unchanged. Without PRESENT_TRACE nothing is written.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>

namespace {

double millisecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Trace {
    std::FILE* file = nullptr;
    double loaded = millisecondsNow();

    Trace() {
        const char* path = std::getenv("PRESENT_TRACE");
        if (!path || !*path)
            return;
        file = std::fopen(path, "w");
        if (!file) {
            std::fprintf(stderr, "present-trace: cannot write %s\n", path);
            return;
        }
        // Lines go out in large blocks: no write on the traced loop's time but every few seconds.
        static char buffer[1 << 16];
        std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
        std::fputs("# kind begin_ms end_ms\n", file);
    }
    ~Trace() {
        if (file)
            std::fclose(file);
    }
    void add(char kind, double begin, double end) const {
        if (file)
            std::fprintf(file, "%c %.3f %.3f\n", kind, begin - loaded, end - loaded);
    }
};

const Trace& trace() {
    static const Trace instance;
    return instance;
}

// Loaded before main: the load time is the program's start, give or take the dynamic linking.
__attribute__((constructor)) void startTrace() {
    trace();
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
CopySubBuffer realCopySubBuffer = nullptr;

void tracedCopySubBuffer(void* display, unsigned long drawable, int x, int y, int width, int height) {
    const double begin = millisecondsNow();
    realCopySubBuffer(display, drawable, x, y, width, height);
    trace().add('C', begin, millisecondsNow());
}

}  // namespace

extern "C" {

void* SDL_GL_GetProcAddress(const char* name) {
    static const auto real = next<void* (*)(const char*)>("SDL_GL_GetProcAddress");
    void* found = real(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0)
        return found;
    realCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&tracedCopySubBuffer);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto real = next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    const double begin = millisecondsNow();
    real(renderer);
    trace().add('R', begin, millisecondsNow());
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const double begin = millisecondsNow();
    const int result = real(window);
    trace().add('U', begin, millisecondsNow());
    return result;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = next<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    const double begin = millisecondsNow();
    real(window);
    trace().add('G', begin, millisecondsNow());
}

}  // extern "C"
