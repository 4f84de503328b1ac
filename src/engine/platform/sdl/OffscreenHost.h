#pragma once

#include "engine/render/sdl/OffscreenTarget.h"

#include <memory>
#include <string>

namespace engine {

// Headless drawing of the Director's running scene, in software, with no display: the picture has
// the Director's output size and shows the visible design area as the window would (a held frame
// letterboxed in it).

// Null (after one log line) when the surface cannot be made.
std::unique_ptr<OffscreenTarget> renderRunningScene();
// Writes the frame as a PNG; false (after one log line) on failure.
bool saveRunningSceneAsPNG(const std::string& path);

// Draws the running scene into an existing target of any size: the view is fitted to its width, or, with
// the frame held, the held frame is fitted whole with black bars around it.
void drawRunningScene(OffscreenTarget& target);

}  // namespace engine
