#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace com::kolta::deepfin {

// The display frame of a picture file, or null (with the engine's log line) when it cannot be loaded.
engine::Ref<engine::SpriteFrame> pictureFrame(const std::string& file);

// The frames of the numbered pictures prefix + n + ".png" for n = 1..count, one picture file each.
// Pictures that cannot be loaded are left out.
std::vector<engine::Ref<engine::SpriteFrame>> numberedPictureFrames(const std::string& prefix, int count);

// The named sprite-sheet frames prefix + n + ".png" for n = 1..count; unknown names are left out
// with one log line each.
std::vector<engine::Ref<engine::SpriteFrame>> numberedSheetFrames(const std::string& prefix, int count);

// Plays `frames` on `sprite` forever, `delay` seconds per frame. Does nothing when `frames` is empty.
void animateForever(engine::Sprite& sprite, const std::vector<engine::Ref<engine::SpriteFrame>>& frames,
                    float delay);

}  // namespace com::kolta::deepfin
