#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundFiles.h"

#include <string>

namespace engine {

// Plays nothing. Like a device backend it looks the files up, so a
// missing sound is reported (once per name) in headless runs too. It also tracks the music state (playing,
// paused, stopped) so that isMusicPlaying answers as a real device would.
class SilentAudioBackend : public AudioBackend {
public:
    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return musicLoaded_ && !musicPaused_; }

private:
    SoundFiles files_;
    int nextEffectId_ = 1;
    bool musicLoaded_ = false;
    bool musicPaused_ = false;
};

}  // namespace engine
