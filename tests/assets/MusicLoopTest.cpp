// The music ships as Ogg Vorbis alone: each piece lasts a minute or more, so a game does not hear it start
// over every few seconds, and loops with its end running straight into its start.
#include "LaunchSearchPaths.h"
#include "MusicLoop.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace com::kolta::deepfin::assettest {
namespace {

constexpr double MINIMUM_SECONDS = 60.0;
constexpr int RATE = 44100;
const char* const MUSIC[] = {"sounds/menumusic.ogg", "sounds/gamemusic.ogg", "sounds/shopmusic.ogg"};

TEST(MusicLoopTest, EveryPieceLastsAMinuteOrMoreAndLoopsWithoutASeam) {
    for (const char* name : MUSIC) {
        SCOPED_TRACE(name);
        std::string error;
        const auto audio = decodeOggVorbis((resourceRoot() / name).string(), error);
        ASSERT_TRUE(audio.has_value()) << error;
        EXPECT_EQ(audio->sampleRate, RATE);
        EXPECT_GE(audio->seconds(), MINIMUM_SECONDS);
        EXPECT_EQ(loopSeamProblem(*audio), "");
    }
}

// Two seconds of a 441 Hz tone (whole periods) with one fault made by `spoil`.
DecodedAudio tone(const std::function<void(std::vector<float>&)>& spoil) {
    DecodedAudio audio{RATE, std::vector<float>(2 * RATE)};
    for (size_t i = 0; i < audio.samples.size(); ++i)
        audio.samples[i] =
            0.5f * static_cast<float>(std::sin(2 * M_PI * 441.0 * static_cast<double>(i) / RATE));
    spoil(audio.samples);
    return audio;
}

TEST(MusicLoopTest, TheSeamCheckFindsJumpsFadesAndGaps) {
    struct Case {
        const char* what;
        std::function<void(std::vector<float>&)> spoil;
        const char* expected;  // in the problem; empty: no problem
    };
    const Case cases[] = {
        {"whole periods loop cleanly", [](std::vector<float>&) {}, ""},
        {"cut in mid-period", [](std::vector<float>& x) { x.resize(x.size() - 25); }, "jumps by"},
        {"faded out at the end",
         [](std::vector<float>& x) {
             for (size_t i = 0; i < static_cast<size_t>(RATE); ++i)
                 x[x.size() - 1 - i] *= static_cast<float>(i) / RATE;
         },
         "its end is at level"},
        {"silent at the start",
         [](std::vector<float>& x) { std::fill(x.begin(), x.begin() + RATE / 2, 0.0f); },
         "its start is at level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string problem = loopSeamProblem(tone(c.spoil));
        if (*c.expected == '\0')
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
}

TEST(MusicLoopTest, AFileThatIsNotOggVorbisIsRefused) {
    std::string error;
    EXPECT_FALSE(decodeOggVorbis((resourceRoot() / "sounds/button.wav").string(), error).has_value());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
