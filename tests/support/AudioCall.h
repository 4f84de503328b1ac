#pragma once

#include <string>

namespace engine {

enum class AudioOp {
    PreloadEffect,
    PlayEffect,
    StopAllEffects,
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
};

// One call received by the recording backend (RecordingAudio.h). Fields that the operation does not take keep
// their defaults.
struct AudioCall {
    AudioOp op;
    std::string path = {};
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 1.0f;
};

const char* audioOpName(AudioOp op);

}  // namespace engine
