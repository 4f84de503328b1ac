#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <SDL.h>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr int GLX_SCREEN = 0x800C;

template <typename Function>
Function glProc(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// `list`: names separated by spaces.
bool listsName(const char* list, std::string_view name) {
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const size_t end = rest.find(' ');
        if (rest.substr(0, end) == name)
            return true;
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

}  // namespace

void GlxSubBufferCopy::find() {
    copy_ = nullptr;
    // Any other video driver, or X11 through EGL, has no GLX context to ask.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
        return;
    const auto currentContext = glProc<void* (*)()>("glXGetCurrentContext");
    const auto currentDisplay = glProc<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = glProc<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto queryContext = glProc<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto extensions = glProc<const char* (*)(void*, int)>("glXQueryExtensionsString");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions)
        return;
    // The context current in GLX must be the one SDL made for the window.
    void* context = currentContext();
    if (!context || context != SDL_GL_GetCurrentContext())
        return;
    void* display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    if (!display || !drawable || queryContext(display, context, GLX_SCREEN, &screen) != 0)
        return;
    // A name the library resolves is not enough: the display must list the extension for this screen.
    if (!listsName(extensions(display, screen), "GLX_MESA_copy_sub_buffer"))
        return;
    display_ = display;
    drawable_ = drawable;
    copy_ = glProc<decltype(copy_)>("glXCopySubBufferMESA");
}

void GlxSubBufferCopy::show(const std::vector<SDL_Rect>& areas, int outputHeight) const {
    // GLX counts rows from the bottom.
    for (const SDL_Rect& a : areas)
        copy_(display_, drawable_, a.x, outputHeight - a.y - a.h, a.w, a.h);
}

}  // namespace engine
