#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

namespace engine {

// Opens the default audio device through SDL_mixer and returns a backend that plays on it, or null
// (with the reason logged) when no device can be opened.
//
// Pitch is done by resampling: an effect played at pitch p plays a copy of its samples resampled by
// linear interpolation to 1/p of their length (cached per effect and pitch), so it sounds p times
// higher and lasts 1/p as long.
std::unique_ptr<AudioBackend> openSdlAudioBackend();

}  // namespace engine
