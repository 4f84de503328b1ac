#pragma once

#include "AudioCall.h"
#include "engine/audio/null/SilentAudioBackend.h"

#include <vector>

namespace engine {

// The silent backend that also records every call in order: the last MAX_RECORDED_CALLS of them, so a
// long run keeps a bounded record.
class RecordingAudioBackend : public SilentAudioBackend {
public:
    static constexpr size_t MAX_RECORDED_CALLS = 4096;

    void preloadEffect(const std::string& path) override;
    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void record(AudioCall call);

    std::vector<AudioCall> calls_;
};

// Makes a fresh recorder the engine's sound output (before the first sound of a test).
void useRecordingAudio();
// What the recorder in use received; empty when another backend plays the sound.
const std::vector<AudioCall>& recordedAudioCalls();
void clearRecordedAudioCalls();

}  // namespace engine
