#pragma once

#include <optional>
#include <string>
#include <vector>

namespace com::kolta::deepfin::assettest {

// Decoded Ogg Vorbis audio, mixed down to one channel, samples in -1..1.
struct DecodedAudio {
    int sampleRate = 0;
    std::vector<float> samples;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

// Decodes the Ogg Vorbis file at `path`; nullopt with `error` set when it cannot be opened or decoded.
std::optional<DecodedAudio> decodeOggVorbis(const std::string& path, std::string& error);

// What is wrong with `audio` as a loop that plays its end straight into its start, empty when nothing:
// a jump across the loop point larger than the piece's own steps between samples, or a quieter (or
// louder) stretch on either side of it, as a fade, a gap or a cut leaves.
std::string loopSeamProblem(const DecodedAudio& audio);

}  // namespace com::kolta::deepfin::assettest
