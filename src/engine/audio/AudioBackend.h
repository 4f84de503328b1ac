#pragma once

#include <string>

namespace engine {

// What a sound output does; Audio forwards every call to the backend in use. Paths are asset names
// resolved through FileLookup. All calls come from the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadEffect(const std::string& path) = 0;
    // Returns an id for the playing effect, or Audio::NO_EFFECT when nothing plays.
    virtual int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;

    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;
};

}  // namespace engine
