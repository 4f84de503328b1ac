#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/null/AudioCall.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SilentAudioBackend;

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

    // Switches to the silent backend (no device; every call is recorded). Tests and headless runs call it
    // before the first sound; calling it again starts a fresh, empty record.
    void useSilentBackend();
    bool isSilent() const { return silent_ != nullptr; }
    // The calls received since the silent backend took over, the last SilentAudioBackend::MAX_RECORDED_CALLS
    // of them (empty while a device plays the sound).
    const std::vector<AudioCall>& recordedCalls() const;
    void clearRecordedCalls();

    // Closes the device and frees every loaded sound (at exit). A later call opens it again.
    void shutdown();

private:
    Audio();
    ~Audio();
    AudioBackend& backend();

    std::unique_ptr<AudioBackend> backend_;
    SilentAudioBackend* silent_ = nullptr;
    float musicVolume_ = 1.0f;
};

}  // namespace engine
