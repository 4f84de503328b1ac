/*
 * Answers sound calls without a device: names still go through files_, while two flags stand in
 * for the state of the music channel.
 */
#include "engine/audio/null/SilentAudioBackend.h"

#include "engine/audio/Audio.h"

namespace engine {

void SilentAudioBackend::preloadEffect(const std::string& path) {
    files_.resolve(path);
}

int SilentAudioBackend::playEffect(const std::string& path, bool, float, float, float) {
    // Ids start at 1 and are spent on found files alone: found, missing, found gives 1, NO_EFFECT,
    // 2.
    return files_.resolve(path).empty() ? Audio::NO_EFFECT : nextEffectId_++;
}

void SilentAudioBackend::stopAllEffects() {}

void SilentAudioBackend::preloadMusic(const std::string& path) {
    files_.resolve(path);
}

void SilentAudioBackend::playMusic(const std::string& path, bool) {
    // As on a device, a track that cannot be found leaves the current one playing.
    if (files_.resolve(path).empty())
        return;
    musicLoaded_ = true;
    musicPaused_ = false;
}

void SilentAudioBackend::stopMusic() {
    musicLoaded_ = false;
    musicPaused_ = false;
}

void SilentAudioBackend::pauseMusic() {
    // With no track loaded this stays false, so a stray pause leaves no paused state behind.
    musicPaused_ = musicLoaded_;
}

void SilentAudioBackend::resumeMusic() {
    musicPaused_ = false;
}

void SilentAudioBackend::setMusicVolume(float) {}

}  // namespace engine
