/*
 * Keeps the sound calls made during a test so that the test can compare them afterwards. Each
 * override adds an AudioCall to one list and hands the call on to the silent backend, which
 * supplies the behaviour and the return value. The free functions reach that list through the
 * Audio singleton: useRecordingAudio installs a recorder, and the other two look up the backend
 * again on each call, so they find calls only while a recorder is in use.
 */
#include "RecordingAudio.h"

#include "engine/audio/Audio.h"

#include <memory>

namespace engine {
namespace {

// Null when the backend in use is of another type, so callers test the result first.
RecordingAudioBackend* recorderInUse() {
    return dynamic_cast<RecordingAudioBackend*>(Audio::instance().backendInUse());
}

}  // namespace

// With 4096 calls stored, the first 1024 go and the new one becomes the 3073rd. Indexes taken
// before that no longer fit.
void RecordingAudioBackend::record(AudioCall call) {
    // The oldest quarter goes at once, so dropping stays cheap per call.
    if (calls_.size() >= MAX_RECORDED_CALLS)
        calls_.erase(calls_.begin(), calls_.begin() + MAX_RECORDED_CALLS / 4);
    calls_.push_back(std::move(call));
}

void RecordingAudioBackend::preloadEffect(const std::string& path) {
    SilentAudioBackend::preloadEffect(path);
    record({.op = AudioOp::PreloadEffect, .path = path});
}

int RecordingAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                      float gain) {
    // Designated initializers must follow the order in which AudioCall declares its fields.
    record({.op = AudioOp::PlayEffect, .path = path, .loop = loop, .pitch = pitch, .pan = pan, .gain = gain});
    return SilentAudioBackend::playEffect(path, loop, pitch, pan, gain);
}

void RecordingAudioBackend::stopAllEffects() {
    record({.op = AudioOp::StopAllEffects});
    SilentAudioBackend::stopAllEffects();
}

void RecordingAudioBackend::preloadMusic(const std::string& path) {
    SilentAudioBackend::preloadMusic(path);
    record({.op = AudioOp::PreloadMusic, .path = path});
}

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record({.op = AudioOp::PlayMusic, .path = path, .loop = loop});
    SilentAudioBackend::playMusic(path, loop);
}

void RecordingAudioBackend::stopMusic() {
    record({.op = AudioOp::StopMusic});
    SilentAudioBackend::stopMusic();
}

void RecordingAudioBackend::pauseMusic() {
    record({.op = AudioOp::PauseMusic});
    SilentAudioBackend::pauseMusic();
}

void RecordingAudioBackend::resumeMusic() {
    record({.op = AudioOp::ResumeMusic});
    SilentAudioBackend::resumeMusic();
}

void RecordingAudioBackend::setMusicVolume(float volume) {
    record({.op = AudioOp::SetMusicVolume, .volume = volume});
    SilentAudioBackend::setMusicVolume(volume);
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
    // Reached only by a value outside the enumerators. Without a default case, a compiler can warn
    // about an enumerator that is not handled.
    return "?";
}

void useRecordingAudio() {
    Audio::instance().useBackend(std::make_unique<RecordingAudioBackend>());
}

const std::vector<AudioCall>& recordedAudioCalls() {
    // Static, so the returned reference stays valid after the function ends.
    static const std::vector<AudioCall> none;
    const RecordingAudioBackend* recorder = recorderInUse();
    return recorder ? recorder->calls() : none;
}

void clearRecordedAudioCalls() {
    if (RecordingAudioBackend* recorder = recorderInUse())
        recorder->clear();
}

}  // namespace engine
