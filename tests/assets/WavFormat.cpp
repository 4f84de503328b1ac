/*
 * Reads the sample format and data size out of WAV bytes held in memory. The reader checks the
 * RIFF header, then walks the chunks in whatever order they come, and accepts the result only once
 * both needed chunks were met and fit together. The little-endian helpers do no bounds checks, so
 * each caller must first know that the bytes are there.
 */
#include "WavFormat.h"

#include <cstring>

namespace com::kolta::deepfin::assettest {
namespace {

// The top byte is widened to unsigned before its shift, as 128 or more shifted by 24 does not fit
// a signed int.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr size_t RIFF_HEADER_BYTES = 12;
constexpr size_t CHUNK_HEADER_BYTES = 8;
constexpr size_t FMT_MIN_BYTES = 16;

}  // namespace

double WavFormat::seconds() const {
    const int frameBytes = channels * bitsPerSample / 8;
    return frameBytes > 0 && sampleRate > 0 ? static_cast<double>(dataBytes) / frameBytes / sampleRate : 0.0;
}

std::optional<WavFormat> readWavFormat(const std::vector<uint8_t>& bytes, std::string& error) {
    if (bytes.size() < RIFF_HEADER_BYTES || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    bool haveData = false;
    size_t at = RIFF_HEADER_BYTES;
    while (at + CHUNK_HEADER_BYTES <= bytes.size()) {
        const uint32_t size = le32(bytes, at + 4);
        const size_t body = at + CHUNK_HEADER_BYTES;
        // The loop condition keeps body within the buffer, so this subtraction cannot wrap,
        // whereas adding a huge size to body could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            error = "chunk " + std::string(bytes.begin() + at, bytes.begin() + at + 4) + " runs past the end";
            return std::nullopt;
        }
        // A shorter chunk is passed over like an unknown one, and the file then fails as having no
        // fmt chunk.
        if (tagAt(bytes, at, "fmt ") && size >= FMT_MIN_BYTES) {
            format.formatTag = le16(bytes, body);
            format.channels = le16(bytes, body + 2);
            format.sampleRate = static_cast<int>(le32(bytes, body + 4));
            format.bitsPerSample = le16(bytes, body + 14);
            haveFormat = true;
        } else if (tagAt(bytes, at, "data")) {
            format.dataBytes = size;
            haveData = true;
        }
        at = body + size + (size & 1);  // chunks are padded to even lengths
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    const int frameBytes = format.channels * format.bitsPerSample / 8;
    // The zero test must come first, as the remainder would otherwise divide by zero.
    if (frameBytes <= 0 || format.dataBytes % frameBytes != 0) {
        error = "data does not hold whole sample frames";
        return std::nullopt;
    }
    return format;
}

}  // namespace com::kolta::deepfin::assettest
