#pragma once

#include "engine/render/sdl/OffscreenTarget.h"

#include <memory>
#include <string>

namespace engine {

// Headless drawing of the Director's running scene, in software, with no display: the picture has
// the Director's frame size and shows the visible design area as the window would.

// Null (after one log line) when the surface cannot be made.
std::unique_ptr<OffscreenTarget> renderRunningScene();
// Writes the frame as a PNG; false (after one log line) on failure.
bool saveRunningSceneAsPNG(const std::string& path);

// Draws the running scene into an existing target of any size (the view is fitted to its width).
void drawRunningScene(OffscreenTarget& target);

}  // namespace engine
