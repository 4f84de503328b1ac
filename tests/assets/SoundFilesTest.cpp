// Every sound is a 16-bit PCM WAV at 44.1 kHz with samples in it, and the RIFF reader used for that
// rejects the faults that matter.
#include "LaunchSearchPaths.h"
#include "WavFormat.h"
#include "engine/base/FileLookup.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace com::kolta::deepfin::assettest {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BITS_PER_SAMPLE = 16;
constexpr int PCM = 1;

TEST(SoundFilesTest, EveryWavIs16BitPcmAt44100Hz) {
    const auto sounds = resourceFilesWithExtension(".wav");
    ASSERT_FALSE(sounds.empty());
    for (const auto& file : sounds) {
        const std::string name = resourceName(file);
        // The path already includes the resource root, so this read does not depend on the launch
        // search paths being set up.
        const auto bytes = engine::FileLookup::instance().readBytes(file.string());
        ASSERT_TRUE(bytes.has_value()) << name << " cannot be read";
        std::string error;
        const auto format = readWavFormat(*bytes, error);
        // A missing format ends the test at the first unreadable file, because the checks below
        // dereference it. Wrong values only mark a failure, and the loop goes on to the next
        // sound.
        ASSERT_TRUE(format.has_value()) << name << ": " << error;
        EXPECT_EQ(format->formatTag, PCM) << name;
        EXPECT_EQ(format->bitsPerSample, BITS_PER_SAMPLE) << name;
        EXPECT_EQ(format->sampleRate, SAMPLE_RATE) << name;
        EXPECT_GT(format->dataBytes, 0u) << name;
    }
}

// Every WAV has its Ogg Vorbis copy (tools/sound/encode), which the web build ships in its place.
TEST(SoundFilesTest, EveryWavHasAnOggVorbisCopy) {
    const auto sounds = resourceFilesWithExtension(".wav");
    ASSERT_FALSE(sounds.empty());
    for (const auto& file : sounds) {
        std::filesystem::path ogg = file;
        ogg.replace_extension(".ogg");
        const auto bytes = engine::FileLookup::instance().readBytes(ogg.string());
        ASSERT_TRUE(bytes.has_value()) << resourceName(ogg) << " is missing";
        // Only the start of the file matters: an Ogg page opens with "OggS", and the Vorbis
        // identification packet in the first page carries the word "vorbis" well within 64 bytes.
        // The minimum keeps the range inside a shorter file.
        const std::string head(bytes->begin(), bytes->begin() + std::min<size_t>(bytes->size(), 64));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(head.rfind("OggS", 0), 0u) << resourceName(ogg) << " is not an Ogg stream";
        EXPECT_NE(head.find("vorbis"), std::string::npos) << resourceName(ogg) << " holds no Vorbis audio";
    }
}

// A mono 16-bit 44.1 kHz file with `samples` samples, built byte by byte.
std::vector<uint8_t> wavBytes(uint32_t samples) {
    std::vector<uint8_t> b;
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(s[i]));
    };
    auto u32 = [&](uint32_t v) {
        // RIFF numbers are little-endian, so the lowest byte goes first: 44100, or 0xAC44, becomes
        // 44 AC 00 00.
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + samples * 2);
    text("WAVE");
    text("LIST");  // an extra chunk before the format, as some writers add
    u32(3);
    // The chunk declares 3 bytes but 4 are written, because RIFF pads odd-sized chunks to an even
    // length. A reader that ignored the padding would look for "fmt " one byte too early.
    for (uint8_t c : {'a', 'b', 'c', '\0'})
        b.push_back(c);
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(SAMPLE_RATE);
    // Bytes per second: 44100 frames of 2 bytes each, 88200. The next field is the frame size
    // itself, 2 bytes for one 16-bit channel.
    u32(SAMPLE_RATE * 2);
    u16(2);
    u16(16);
    text("data");
    u32(samples * 2);
    b.insert(b.end(), samples * 2, 0);
    return b;
}

TEST(WavFormatTest, ReadsTheFormatPastOtherChunks) {
    std::string error;
    const auto format = readWavFormat(wavBytes(441), error);
    ASSERT_TRUE(format.has_value()) << error;
    EXPECT_EQ(format->formatTag, 1);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->sampleRate, SAMPLE_RATE);
    EXPECT_EQ(format->bitsPerSample, 16);
    // 441 samples at 44100 per second last 0.01 seconds.
    EXPECT_DOUBLE_EQ(format->seconds(), 0.01);
}

TEST(WavFormatTest, RejectsBrokenFiles) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> truncated = wavBytes(100);
    // The header still declares 200 data bytes, but only 190 remain.
    truncated.resize(truncated.size() - 10);
    std::vector<uint8_t> notWave = wavBytes(10);
    // Offset 8 holds the form type, after "RIFF" and the 4-byte size.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    std::vector<uint8_t> headerOnly = wavBytes(0);
    // Twelve bytes keep "RIFF", the size and "WAVE", with no chunk after them.
    headerOnly.resize(12);
    std::vector<uint8_t> halfFrame = wavBytes(10);
    // The last 20 bytes are the samples and the 4 before them the data size, so this is the size's
    // lowest byte, going from 20 to 19.
    halfFrame[halfFrame.size() - 20 - 4] = 19;  // data size 19: not whole 2-byte frames
    const std::vector<Case> cases{
        {"empty", {}},
        {"not a WAVE", notWave},
        {"truncated data", truncated},
        {"header only", headerOnly},
        {"half a sample frame", halfFrame},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readWavFormat(c.bytes, error).has_value()) << c.what;
        // A rejection must also explain itself, since the sound test prints this text.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace com::kolta::deepfin::assettest
