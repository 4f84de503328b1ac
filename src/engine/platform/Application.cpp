/*
 * Holds the process-wide application pointer and the stored context attributes behind static
 * accessors.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {

Application* currentApplication = nullptr;
GLContextAttrs contextAttrs;

}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // If another instance has registered since, its pointer must survive the destruction of this
    // one.
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::getInstance() {
    return currentApplication;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return contextAttrs;
}

}  // namespace engine
