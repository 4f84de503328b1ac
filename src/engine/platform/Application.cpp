/*
 * Keeps one process-wide copy of the context attributes, defaults until set, returned by value.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {

GLContextAttrs contextAttrs;

}  // namespace

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs;
}

}  // namespace engine
