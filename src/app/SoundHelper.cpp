/*
 * Puts the player's two sound switches between the screens and the engine's audio. Only the two
 * play methods consult a switch; preloading, stopping, pausing and resuming go straight to the
 * audio singleton.
 */
#include "app/SoundHelper.h"

#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"

namespace com::kolta {
namespace {

// Both names are keys in stored settings: renaming one would lose the player's choice, and the
// switch would read as on again.
constexpr const char* KEY_SOUND_ENABLED = "KeySoundEnabled";
constexpr const char* KEY_MUSIC_ENABLED = "KeyBkgMusicEnabled";
constexpr float BACKGROUND_MUSIC_VOLUME = 0.3f;

engine::Audio& audio() {
    return engine::Audio::instance();
}

}  // namespace

bool SoundHelper::isSoundEnabled() const {
    return engine::Settings::instance().getBool(KEY_SOUND_ENABLED, true);
}

void SoundHelper::setSoundEnabled(bool enabled) {
    engine::Settings::instance().setBool(KEY_SOUND_ENABLED, enabled);
}

bool SoundHelper::isBackgroundMusicEnabled() const {
    return engine::Settings::instance().getBool(KEY_MUSIC_ENABLED, true);
}

void SoundHelper::setBackgroundMusicEnabled(bool enabled) {
    // Only stores the choice. To silence a track that is already playing, the caller must also
    // stop or pause it.
    engine::Settings::instance().setBool(KEY_MUSIC_ENABLED, enabled);
}

void SoundHelper::preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}

void SoundHelper::preloadBackgroundMusic(const std::string& path) {
    audio().preloadMusic(path);
}

void SoundHelper::playEffect(const std::string& path) {
    if (isSoundEnabled())
        audio().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void SoundHelper::playBackgroundMusic(const std::string& path) {
    if (!isBackgroundMusicEnabled())
        return;
    audio().playMusic(path, true);
    // Set again at every play, so each track starts from the same level.
    audio().setMusicVolume(BACKGROUND_MUSIC_VOLUME);
}

void SoundHelper::stopBackgroundMusic() {
    audio().stopMusic();
}

void SoundHelper::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void SoundHelper::resumeBackgroundMusic() {
    audio().resumeMusic();
}

}  // namespace com::kolta
