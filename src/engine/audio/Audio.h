#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

// The process-wide sound output: short effects on free channels and one background music track.
//
// Paths are asset names looked up through FileLookup. The first call opens the audio device (SDL_mixer);
// when no device can be opened, one line is logged and the silent backend takes over, so callers never
// need to know whether sound is audible. A missing or unreadable file logs one line naming it and the
// call does nothing.
//
// Effects: pitch is a playback-rate factor (1 = as recorded, 2 = an octave up and half as long), pan runs
// from -1 (left) through 0 (centre) to 1 (right), gain from 0 to 1. Music volume runs from 0 to 1 and
// applies to the current and later tracks. Main thread only.
class Audio {
public:
    static constexpr int NO_EFFECT = -1;

    // One per process because the platform has it so: the audio device (SDL_mixer) is process-wide.
    static Audio& instance();

    void preloadEffect(const std::string& path);
    // Plays an effect once, or over and over when `loop` is set, until stopAllEffects.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopAllEffects();

    void preloadMusic(const std::string& path);
    // Replaces the current track. With `loop` the track restarts at its end forever.
    void playMusic(const std::string& path, bool loop = true);
    // Stops the track; its data stays loaded for the next playMusic.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume_; }
    // True while a track plays and is not paused.
    bool isMusicPlaying();

    // Switches to the silent backend (no device). Headless runs call it before the first sound.
    void useSilentBackend();
    // Plays through `backend` from now on (a test's recorder, say); null means the silent backend.
    void useBackend(std::unique_ptr<AudioBackend> backend);
    // The backend in use, null before the first sound.
    AudioBackend* backendInUse() { return backend_.get(); }
    // Whether the sound goes nowhere: the silent backend (or one derived from it) is in use.
    bool isSilent() const;

    // Closes the device and frees every loaded sound (at exit). A later call opens it again.
    void shutdown();

private:
    Audio();
    ~Audio();
    AudioBackend& backend();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
};

}  // namespace engine
