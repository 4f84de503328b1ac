/*
 * Plays effects and music through SDL_mixer. openSdlAudioBackend opens the device first and then
 * builds the backend with the channel count the device reports. An effect goes from its name to a
 * cached chunk, if needed to a cached resampled copy, and then to a mixer channel; music goes from
 * its name to a cached track and the one music stream. The caches own what they load until the
 * destructor, so the raw pointers passed to SDL_mixer stay valid while it plays them.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFiles.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int CHANNEL_COUNT = 16;
constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// Rates outside this range would make a copy too long or too short to be of any use.
constexpr float MIN_PITCH = 0.125f;
constexpr float MAX_PITCH = 8.0f;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// A resampled copy. Mix_QuickLoad_RAW borrows the buffer, so the buffer lives beside the chunk.
struct PitchedChunk {
    // Declared before the chunk so that it is destroyed after it; the chunk points into this
    // memory.
    std::vector<int16_t> samples;
    ChunkPtr chunk;
};

// Maps one side's level to 0..255. The caller passes 1 - pan and 1 + pan, so the centre gives 255
// on both sides, while pan -0.5 gives 1.5, clamped to 255, on the left and 0.5, rounded to 128, on
// the right.
Uint8 panVolume(float side) {
    return static_cast<Uint8>(std::lround(255.0f * std::clamp(side, 0.0f, 1.0f)));
}

class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(int channels) : channels_(channels) { Mix_AllocateChannels(CHANNEL_COUNT); }

    ~SdlAudioBackend() override {
        // Playback stops before the sounds it reads are freed, and the caches are emptied here
        // because the members would otherwise be destroyed only after Mix_CloseAudio.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        pitched_.clear();
        effects_.clear();
        tracks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& path) override { effect(path); }

    int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        Mix_Chunk* chunk = effect(path);
        if (!chunk)
            return Audio::NO_EFFECT;
        chunk = withPitch(path, chunk, pitch);
        // Takes a free channel, or the one that has been playing longest when all are busy, so a
        // new effect cuts off the oldest.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0)
            channel = Mix_GroupOldest(-1);
        if (channel < 0)
            return Audio::NO_EFFECT;
        // Volume and panning are per channel and stay set, so every play sets both before it starts.
        Mix_Volume(channel, static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(gain, 0.0f, 1.0f))));
        Mix_SetPanning(channel, panVolume(1.0f - pan), panVolume(1.0f + pan));
        // For a chunk the count means extra repeats: 0 plays it once, -1 repeats without end. The
        // channel number serves as the effect id.
        return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0 ? Audio::NO_EFFECT : channel;
    }

    void stopAllEffects() override { Mix_HaltChannel(-1); }

    void preloadMusic(const std::string& path) override { track(path); }

    void playMusic(const std::string& path, bool loop) override {
        // Unlike the count for chunks, this one is the number of plays, so 1 plays the track once.
        // A track that fails to load leaves the current one untouched.
        if (Mix_Music* music = track(path))
            Mix_PlayMusic(music, loop ? -1 : 1);
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override {
        Mix_VolumeMusic(static_cast<int>(std::lround(MIX_MAX_VOLUME * std::clamp(volume, 0.0f, 1.0f))));
    }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

private:
    // Loads on first use. A name that failed once stays failed (null entry) so it is not retried per play.
    Mix_Chunk* effect(const std::string& name) {
        // The search tests for the entry, not the pointer, so a remembered failure returns null
        // here without touching the file again.
        auto found = effects_.find(name);
        if (found != effects_.end())
            return found->second.get();
        ChunkPtr chunk;
        if (std::string path = files_.resolve(name); !path.empty()) {
            // The stream is ours to close: SDL_mixer leaks it when a file is not a sound it knows.
            if (SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb")) {
                chunk.reset(Mix_LoadWAV_RW(stream, 0));
                SDL_RWclose(stream);
            }
            if (!chunk)
                files_.reportUnreadable(name, Mix_GetError());
        }
        // A null chunk is stored as well, which is what records the failure.
        return effects_.emplace(name, std::move(chunk)).first->second.get();
    }

    // Follows the same scheme as effect(), with failures also kept as null entries.
    Mix_Music* track(const std::string& name) {
        auto found = tracks_.find(name);
        if (found != tracks_.end())
            return found->second.get();
        MusicPtr music;
        if (std::string path = files_.resolve(name); !path.empty()) {
            music.reset(Mix_LoadMUS(path.c_str()));
            if (!music)
                files_.reportUnreadable(name, Mix_GetError());
        }
        return tracks_.emplace(name, std::move(music)).first->second.get();
    }

    Mix_Chunk* withPitch(const std::string& name, Mix_Chunk* original, float pitch) {
        // Pitches within 0.001 of 1 play the original without a copy. NaN must be turned away
        // here, as it would break the ordering of the map key below.
        if (!std::isfinite(pitch) || std::fabs(pitch - 1.0f) < 1e-3f)
            return original;
        pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
        // The key is built after clamping, so pitches 10 and 8 share one copy.
        auto key = std::make_pair(name, pitch);
        auto found = pitched_.find(key);
        if (found != pitched_.end())
            return found->second.chunk.get();

        // The device was opened with 16-bit samples, and SDL_mixer converts every chunk to that format.
        const auto* source = reinterpret_cast<const int16_t*>(original->abuf);
        // alen counts bytes; a stereo frame of 16-bit samples takes 4, so 4000 bytes are 1000
        // frames.
        const size_t frames = original->alen / (sizeof(int16_t) * channels_);
        // At pitch 2, 1000 frames become 500. At least one frame is kept so that the buffer is
        // never empty.
        const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(frames / pitch));
        PitchedChunk copy;
        copy.samples.resize(outFrames * channels_);
        for (size_t i = 0; i < outFrames && frames > 0; ++i) {
            // At pitch 1.5, output frame 1 reads position 1.5, halfway between source frames 1 and
            // 2. Both indices are capped at the last frame, so the end repeats it instead of
            // reading past the buffer.
            const double position = i * static_cast<double>(pitch);
            const size_t first = std::min(static_cast<size_t>(position), frames - 1);
            const size_t second = std::min(first + 1, frames - 1);
            const double fraction = position - static_cast<double>(first);
            for (int c = 0; c < channels_; ++c) {
                const double a = source[first * channels_ + c];
                const double b = source[second * channels_ + c];
                copy.samples[i * channels_ + c] = static_cast<int16_t>(std::lround(a + (b - a) * fraction));
            }
        }
        copy.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                           static_cast<Uint32>(copy.samples.size() * sizeof(int16_t))));
        // Without a chunk for the copy, the effect still plays at its recorded pitch.
        if (!copy.chunk)
            return original;
        // Moving the vector hands over its heap buffer unchanged, so the pointer held by the chunk
        // stays valid inside the map.
        return pitched_.emplace(std::move(key), std::move(copy)).first->second.chunk.get();
    }

    int channels_;
    SoundFiles files_;
    std::map<std::string, ChunkPtr> effects_;
    std::map<std::pair<std::string, float>, PitchedChunk> pitched_;
    std::map<std::string, MusicPtr> tracks_;
};

}  // namespace

std::unique_ptr<AudioBackend> openSdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("audio: no audio device (") + SDL_GetError() + "); sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, 1024) != 0) {
        logWarning(std::string("audio: no audio device (") + Mix_GetError() + "); sound is off");
        // Undoes the successful SDL_InitSubSystem, since no backend will exist to do it in its
        // destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The actual channel count is needed because withPitch steps through interleaved samples by
    // it.
    Mix_QuerySpec(&frequency, &format, &channels);
    return std::make_unique<SdlAudioBackend>(channels);
}

}  // namespace engine
