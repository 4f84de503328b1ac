#include "MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vorbis/vorbisfile.h>

namespace com::kolta::deepfin::assettest {

namespace {

// The stretch either side of the loop point whose level is compared with the whole piece.
constexpr double EDGE_SECONDS = 0.25;
// How far the level there may differ from the whole piece's, as a factor either way.
constexpr double LEVEL_FACTOR = 2.5;
// The step across the loop point may be half again as large as the largest steps the piece takes
// anywhere: those at this quantile of all its steps between neighbouring samples.
constexpr double STEP_QUANTILE = 0.999;
constexpr float STEP_ALLOWANCE = 1.5f;

double rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(x[i]) * x[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

}  // namespace

std::optional<DecodedAudio> decodeOggVorbis(const std::string& path, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    DecodedAudio audio;
    const vorbis_info* info = ov_info(&file, -1);
    audio.sampleRate = static_cast<int>(info->rate);
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        const long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0) {
            error = "decoding failed";
            ov_clear(&file);
            return std::nullopt;
        }
        const int count = ov_info(&file, section)->channels;
        for (long i = 0; i < frames; ++i) {
            float sum = 0;
            for (int c = 0; c < count; ++c)
                sum += channels[c][i];
            audio.samples.push_back(sum / static_cast<float>(count));
        }
    }
    ov_clear(&file);
    return audio;
}

std::string loopSeamProblem(const DecodedAudio& audio) {
    const std::vector<float>& x = audio.samples;
    const size_t edge = static_cast<size_t>(EDGE_SECONDS * audio.sampleRate);
    if (x.size() < 4 * edge || edge == 0)
        return "too short to loop";
    std::vector<float> steps(x.size() - 1);
    for (size_t i = 0; i + 1 < x.size(); ++i)
        steps[i] = std::fabs(x[i + 1] - x[i]);
    const auto at = steps.begin() + static_cast<long>(STEP_QUANTILE * static_cast<double>(steps.size()));
    std::nth_element(steps.begin(), at, steps.end());
    const float largestStep = *at;
    const float seamStep = std::fabs(x.front() - x.back());

    std::ostringstream problem;
    if (seamStep > largestStep * STEP_ALLOWANCE)
        problem << "jumps by " << seamStep << " across the loop point (its largest steps are " << largestStep
                << ")";
    const double whole = rms(x, 0, x.size());
    const double end = rms(x, x.size() - edge, edge);
    const double start = rms(x, 0, edge);
    for (const auto& [side, level] : {std::pair{"end", end}, std::pair{"start", start}})
        if (level * LEVEL_FACTOR < whole || level > whole * LEVEL_FACTOR)
            problem << (problem.tellp() > 0 ? "; " : "") << "its " << side << " is at level " << level
                    << " against " << whole << " for the whole piece";
    return problem.str();
}

}  // namespace com::kolta::deepfin::assettest
