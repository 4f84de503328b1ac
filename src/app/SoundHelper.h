#pragma once

#include <string>

namespace com::kolta {

// Every screen's way to play sound. The two switches live in the settings store ("KeySoundEnabled",
// "KeyBkgMusicEnabled", both true when absent) and are read on every call, so a change applies at the
// next play; the setters do not flush the store. Paths are asset names. Main thread only.
class SoundHelper {
public:
    // Every instance behaves alike: the switches are in the settings store and the playing is the
    // engine's audio. The application owns the one its scenes use.
    SoundHelper() = default;

    bool isSoundEnabled() const;
    void setSoundEnabled(bool enabled);
    bool isBackgroundMusicEnabled() const;
    void setBackgroundMusicEnabled(bool enabled);

    // Preloading ignores the switches.
    void preloadEffect(const std::string& path);
    void preloadBackgroundMusic(const std::string& path);
    // Plays the effect once (pitch 1, centred, full gain) when sound is on.
    void playEffect(const std::string& path);
    // When music is on: plays the track looping and sets the music volume to 0.3. When it is off nothing
    // happens, and a track already playing goes on.
    void playBackgroundMusic(const std::string& path);
    // Stop, pause and resume ignore the switch; a stopped track stays loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
};

}  // namespace com::kolta
