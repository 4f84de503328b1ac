/*
 * Stands in for a sound device by recording calls and imitating the answers a device would give.
 * Methods that take a path also resolve it, which logs missing files and decides whether an effect
 * gets an id or a track counts as loaded. Two flags hold the music state: loaded, and paused on
 * top of loaded.
 */
#include "engine/audio/null/SilentAudioBackend.h"

#include "engine/audio/Audio.h"

namespace engine {

void SilentAudioBackend::record(AudioCall call) {
    // The oldest quarter goes at once, so dropping stays cheap per call.
    if (calls_.size() >= MAX_RECORDED_CALLS)
        calls_.erase(calls_.begin(), calls_.begin() + MAX_RECORDED_CALLS / 4);
    // At 4096 entries the oldest 1024 have just been erased, so this push leaves 3073.
    calls_.push_back(std::move(call));
}

const char* audioOpName(AudioOp op) {
    switch (op) {
        case AudioOp::PreloadEffect:
            return "preloadEffect";
        case AudioOp::PlayEffect:
            return "playEffect";
        case AudioOp::StopAllEffects:
            return "stopAllEffects";
        case AudioOp::PreloadMusic:
            return "preloadMusic";
        case AudioOp::PlayMusic:
            return "playMusic";
        case AudioOp::StopMusic:
            return "stopMusic";
        case AudioOp::PauseMusic:
            return "pauseMusic";
        case AudioOp::ResumeMusic:
            return "resumeMusic";
        case AudioOp::SetMusicVolume:
            return "setMusicVolume";
    }
    return "?";
}

void SilentAudioBackend::preloadEffect(const std::string& path) {
    // Resolved only for the log line about a missing file; the call is recorded either way.
    files_.resolve(path);
    record({.op = AudioOp::PreloadEffect, .path = path});
}

int SilentAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    record({.op = AudioOp::PlayEffect, .path = path, .loop = loop, .pitch = pitch, .pan = pan, .gain = gain});
    // A missing file uses up no id, so successful plays are numbered 1, 2, 3 without gaps.
    return files_.resolve(path).empty() ? Audio::NO_EFFECT : nextEffectId_++;
}

void SilentAudioBackend::stopAllEffects() {
    record({.op = AudioOp::StopAllEffects});
}

void SilentAudioBackend::preloadMusic(const std::string& path) {
    files_.resolve(path);
    record({.op = AudioOp::PreloadMusic, .path = path});
}

void SilentAudioBackend::playMusic(const std::string& path, bool loop) {
    record({.op = AudioOp::PlayMusic, .path = path, .loop = loop});
    // As on a device, a track that cannot be found leaves the current one playing.
    if (files_.resolve(path).empty())
        return;
    musicLoaded_ = true;
    // A new track starts unpaused even when the previous one was paused.
    musicPaused_ = false;
}

void SilentAudioBackend::stopMusic() {
    record({.op = AudioOp::StopMusic});
    musicLoaded_ = false;
    musicPaused_ = false;
}

void SilentAudioBackend::pauseMusic() {
    record({.op = AudioOp::PauseMusic});
    // Pausing with no track loaded leaves the flag false.
    musicPaused_ = musicLoaded_;
}

void SilentAudioBackend::resumeMusic() {
    record({.op = AudioOp::ResumeMusic});
    musicPaused_ = false;
}

void SilentAudioBackend::setMusicVolume(float volume) {
    record({.op = AudioOp::SetMusicVolume, .volume = volume});
}

}  // namespace engine
