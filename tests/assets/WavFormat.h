#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {

// What the RIFF header of a WAV file says about its samples.
struct WavFormat {
    int formatTag = 0;  // 1 = integer PCM
    int channels = 0;
    int sampleRate = 0;  // Hz
    int bitsPerSample = 0;
    uint32_t dataBytes = 0;

    double seconds() const;
};

// Reads the "fmt " and "data" chunks of a RIFF/WAVE file held in memory. Nullopt with `error` set when
// the bytes are not a RIFF WAVE, a chunk runs past the end, either chunk is missing, or the data does
// not hold whole sample frames.
std::optional<WavFormat> readWavFormat(const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace com::kolta::deepfin::assettest
