/*
 * Routes sound calls to one backend that is chosen lazily: backend() opens the SDL device on first
 * use and settles for silence when that yields null. useBackend and shutdown replace or drop the
 * choice, and the next sound call works with whatever is then in place.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/null/SilentAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"

namespace engine {

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

AudioBackend& Audio::backend() {
    // Also true after shutdown, so the next call tries the device again. After a failed open the
    // silent backend fills the pointer, so the attempt is not repeated for each sound.
    if (!backend_) {
        backend_ = openSdlAudioBackend();
        if (!backend_)
            useSilentBackend();
    }
    return *backend_;
}

void Audio::preloadEffect(const std::string& path) {
    backend().preloadEffect(path);
}

int Audio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    return backend().playEffect(path, loop, pitch, pan, gain);
}

void Audio::stopAllEffects() {
    backend().stopAllEffects();
}

void Audio::preloadMusic(const std::string& path) {
    backend().preloadMusic(path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    backend().playMusic(path, loop);
}

void Audio::stopMusic() {
    backend().stopMusic();
}

void Audio::pauseMusic() {
    backend().pauseMusic();
}

void Audio::resumeMusic() {
    backend().resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    backend().setMusicVolume(volume);
}

bool Audio::isMusicPlaying() {
    return backend().isMusicPlaying();
}

void Audio::useSilentBackend() {
    useBackend(nullptr);
}

void Audio::useBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

bool Audio::isSilent() const {
    // Reads the pointer directly, so asking opens no device; the cast of a null pointer gives
    // null, hence false before the first sound.
    return dynamic_cast<const SilentAudioBackend*>(backend_.get()) != nullptr;
}

void Audio::shutdown() {
    backend_.reset();
}

}  // namespace engine
