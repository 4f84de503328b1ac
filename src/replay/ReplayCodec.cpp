/*
 * Turns a recorded game into a compact byte string and back. The bytes are a magic, a format
 * number, the fields in a fixed order, the events and a closing CRC-32 of all that precedes it.
 * Writer and Reader hold the byte-level encoding, and each write function has a read function that
 * must visit the same fields in the same order, as nothing in the bytes names a field. Decoding
 * checks magic, format and checksum before it reads the fields, then refuses values out of range.
 */
#include "replay/ReplayCodec.h"

#include "engine/base/FileRead.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace com::kolta::deepfin {
namespace {

constexpr char MAGIC[4] = {'D', 'F', 'R', 'P'};
constexpr size_t CHECKSUM_BYTES = 4;
constexpr uint8_t IN_FRAME_FLAG = 0x80;
// The longest text whose length still fits the single length byte.
constexpr size_t MAX_TEXT = 255;
constexpr float MAX_FRAME_SIDE = 65536;
constexpr float MAX_ENTRY_SECONDS = 60;
// Far more hints than the game has.
constexpr uint8_t MAX_HINT_NAMES = 32;

// Table-driven CRC-32, lowest bit first, over the first `length` bytes, so the decoder can leave
// out the stored checksum at the end. The table is built on the first call and then shared.
uint32_t crc32(const std::string& bytes, size_t length) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[i] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i)
        crc = table[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class Writer {
public:
    void u8(uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void u16(uint16_t value) { fixed(value, 2); }
    void u32(uint32_t value) { fixed(value, 4); }
    void i32(int value) { u32(static_cast<uint32_t>(value)); }
    void f32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    // Small non-negative numbers (frame steps, finger ids) in one byte each seven bits.
    void varint(uint32_t value) {
        while (value >= 0x80) {
            // The top bit says that more bytes follow, lowest seven bits first: 300 is written as
            // 0xAC 0x02.
            u8(static_cast<uint8_t>(value | 0x80));
            value >>= 7;
        }
        u8(static_cast<uint8_t>(value));
    }
    // A text over 255 bytes is cut to its first 255, so it does not come back whole; use blob()
    // where the length matters.
    void text(const std::string& value) {
        const size_t length = std::min(value.size(), MAX_TEXT);
        u8(static_cast<uint8_t>(length));
        out_.append(value, 0, length);
    }
    // Longer texts, with a 32-bit length.
    void blob(const std::string& value) {
        u32(static_cast<uint32_t>(value.size()));
        out_.append(value);
    }
    std::string& bytes() { return out_; }

private:
    // Low byte first whatever the machine's own byte order: 1136 (0x0470) as two bytes is 0x70
    // 0x04.
    void fixed(uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            u8(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::string out_;
};

// Reads within [0, end); a read past the end sets failed() and returns 0.
class Reader {
public:
    Reader(const std::string& bytes, size_t end) : bytes_(bytes), end_(end) {}

    uint8_t u8() {
        if (at_ >= end_) {
            // The failure sticks and the position stays, so a caller can read a whole run of
            // fields and check failed() once at the end.
            failed_ = true;
            return 0;
        }
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint16_t u16() { return static_cast<uint16_t>(fixed(2)); }
    uint32_t u32() { return fixed(4); }
    int i32() { return static_cast<int>(u32()); }
    float f32() {
        const uint32_t bits = u32();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    uint32_t varint() {
        uint32_t value = 0;
        // Five bytes of seven bits are enough for 32 bits; a fifth byte that still announces
        // another is a failure. Past the end u8() gives 0, which has no top bit and so ends the
        // loop.
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t byte = u8();
            value |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        failed_ = true;
        return 0;
    }
    std::string text() { return take(u8()); }
    std::string blob() { return take(u32()); }
    bool failed() const { return failed_; }
    bool atEnd() const { return at_ == end_; }

private:
    std::string take(size_t length) {
        // Compares with what is left rather than adding to the position, so a huge length from the
        // file cannot overflow, and nothing is copied before the length is known to fit.
        if (end_ - std::min(at_, end_) < length) {
            failed_ = true;
            return {};
        }
        std::string value = bytes_.substr(at_, length);
        at_ += length;
        return value;
    }
    uint32_t fixed(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<uint32_t>(u8()) << (8 * i);
        return value;
    }
    // Held by reference: the string must outlive the reader.
    const std::string& bytes_;
    size_t end_;
    size_t at_ = 0;
    bool failed_ = false;
};

// A frame side the window host can have, in pixels (false for NaN).
bool isSide(float pixels) {
    return pixels >= 1 && pixels <= MAX_FRAME_SIDE;
}

// Relies on the four touch kinds standing first in the enum; a new kind placed before
// TouchCancelled would be stored as a touch.
bool isTouch(ReplayEvent::Kind kind) {
    return kind <= ReplayEvent::Kind::TouchCancelled;
}

bool isKey(ReplayEvent::Kind kind) {
    return kind == ReplayEvent::Kind::KeyPressed || kind == ReplayEvent::Kind::KeyReleased;
}

void writeSummary(Writer& out, const GameSummary& s) {
    for (int value : {s.score, s.sharksSlashed, s.sharksSpawned, s.strokes, s.continues, s.pearlRewards,
                      s.coinsCollected})
        out.i32(value);
    for (int used : s.bombsUsedByKind)
        out.i32(used);
}

// The order of this list is the file layout and must match writeSummary.
GameSummary readSummary(Reader& in) {
    GameSummary s;
    for (int* value : {&s.score, &s.sharksSlashed, &s.sharksSpawned, &s.strokes, &s.continues,
                       &s.pearlRewards, &s.coinsCollected})
        *value = in.i32();
    for (int& used : s.bombsUsedByKind)
        used = in.i32();
    return s;
}

void writePlayerData(Writer& out, const ReplayPlayerData& d) {
    for (int value : {d.totalCoin, d.bestScore, d.slowCount, d.iceCount, d.toxicCount, d.electricCount})
        out.i32(value);
    out.u8(d.tutorialSeen ? 1 : 0);
    out.i32(d.gameSpeedPercent);
    out.u8(d.highContrastSymbols ? 1 : 0);
    out.text(d.recognitionMethod);
    out.blob(d.personalTemplates);
    // This flag keeps "no hints recorded" apart from "no hints seen": the first is a lone 0, the
    // second a 1 followed by a count of 0.
    out.u8(d.hintsSeen ? 1 : 0);
    if (!d.hintsSeen)
        return;
    // Capped at the limit readHintsSeen accepts, since a larger count would make the whole file
    // refused.
    const size_t count = std::min<size_t>(d.hintsSeen->size(), MAX_HINT_NAMES);
    out.u8(static_cast<uint8_t>(count));
    for (size_t i = 0; i < count; ++i)
        out.text((*d.hintsSeen)[i]);
}

// The hints part of format 2; false when its values are not ones a recording makes.
bool readHintsSeen(Reader& in, ReplayPlayerData& d) {
    const uint8_t recorded = in.u8();
    if (recorded > 1)
        return false;
    if (!recorded) {
        // Needed because a fresh ReplayPlayerData holds an empty list, not nullopt.
        d.hintsSeen.reset();
        return true;
    }
    const uint8_t count = in.u8();
    if (count > MAX_HINT_NAMES)
        return false;
    d.hintsSeen.emplace();
    // Stops at the first failed read but still returns true; the decoder finds the failure through
    // failed().
    for (uint8_t i = 0; i < count && !in.failed(); ++i)
        d.hintsSeen->push_back(in.text());
    return true;
}

// `valid` is written only for formats that have the hints part, so the caller must set it to true
// beforehand. An older format gets nullopt for the hints.
ReplayPlayerData readPlayerData(Reader& in, uint16_t format, bool& valid) {
    ReplayPlayerData d;
    for (int* value :
         {&d.totalCoin, &d.bestScore, &d.slowCount, &d.iceCount, &d.toxicCount, &d.electricCount})
        *value = in.i32();
    d.tutorialSeen = in.u8() != 0;
    d.gameSpeedPercent = in.i32();
    d.highContrastSymbols = in.u8() != 0;
    d.recognitionMethod = in.text();
    d.personalTemplates = in.blob();
    if (format >= 2)
        valid = readHintsSeen(in, d);
    else
        d.hintsSeen.reset();
    return d;
}

void writeEvent(Writer& out, const ReplayEvent& event, uint32_t previousFrame) {
    // Kind and flag share one byte, the flag in the top bit: a TouchMoved (1) during a frame's
    // step is 0x81. Kinds must therefore stay below 0x80.
    out.u8(static_cast<uint8_t>(static_cast<uint8_t>(event.kind) | (event.inFrame ? IN_FRAME_FLAG : 0)));
    // Only the step from the previous event is stored, so events at frames 100 and 103 cost one
    // byte each. Events must be in frame order, as a step backwards wraps to a huge number that
    // readEvent refuses.
    out.varint(event.frame - previousFrame);
    if (isTouch(event.kind)) {
        out.varint(static_cast<uint32_t>(event.touchId));
        out.f32(event.location.x);
        out.f32(event.location.y);
    } else if (isKey(event.kind)) {
        out.u8(static_cast<uint8_t>(event.key));
    } else if (event.kind == ReplayEvent::Kind::FrameSize) {
        out.f32(event.location.x);
        out.f32(event.location.y);
    }
}

// False when the event's kind or values are not ones a recording makes.
bool readEvent(Reader& in, ReplayEvent& event, uint32_t previousFrame) {
    const uint8_t head = in.u8();
    const uint8_t kind = head & static_cast<uint8_t>(~IN_FRAME_FLAG);
    // Checked before the cast, so the enum never holds a value without a name.
    if (kind > static_cast<uint8_t>(ReplayEvent::Kind::FrameSize))
        return false;
    event.kind = static_cast<ReplayEvent::Kind>(kind);
    event.inFrame = (head & IN_FRAME_FLAG) != 0;
    event.frame = previousFrame + in.varint();
    // A sum below the previous frame means the addition wrapped around 32 bits. This keeps the
    // frames from ever falling.
    if (event.frame < previousFrame)
        return false;
    if (isTouch(event.kind)) {
        const uint32_t id = in.varint();
        // Also refuses negative ids, which the writer's cast turns into huge numbers.
        if (id > 1000)
            return false;
        event.touchId = static_cast<int>(id);
        // Braces evaluate their items from left to right, so x is read before y; the arguments of
        // an ordinary call would have no such order.
        event.location = {in.f32(), in.f32()};
        if (!std::isfinite(event.location.x) || !std::isfinite(event.location.y))
            return false;
    } else if (isKey(event.kind)) {
        const uint8_t key = in.u8();
        if (key > static_cast<uint8_t>(engine::KeyCode::Other))
            return false;
        event.key = static_cast<engine::KeyCode>(key);
    } else if (event.kind == ReplayEvent::Kind::FrameSize) {
        event.location = {in.f32(), in.f32()};
        if (!isSide(event.location.x) || !isSide(event.location.y))
            return false;
    }
    return true;
}

}  // namespace

// The fields are written in the order decodeReplay reads them; a change to either needs the same
// change in the other, and a new format number if older files are to stay readable.
std::string encodeReplay(const Replay& replay) {
    Writer out;
    out.bytes().append(MAGIC, sizeof MAGIC);
    out.u16(REPLAY_FORMAT_VERSION);
    out.text(replay.buildVersion);
    out.u32(replay.seed);
    out.f32(replay.frameSize.width);
    out.f32(replay.frameSize.height);
    out.u8(static_cast<uint8_t>(replay.entry.kind));
    out.f32(replay.entry.duration);
    out.u8(replay.entry.color.r);
    out.u8(replay.entry.color.g);
    out.u8(replay.entry.color.b);
    out.u8(replay.startedPaused ? 1 : 0);
    writePlayerData(out, replay.playerData);
    out.u32(replay.endFrame);
    writeSummary(out, replay.summary);
    out.u32(static_cast<uint32_t>(replay.events.size()));
    // The first event's step counts from frame 0, as in the decoder.
    uint32_t previous = 0;
    for (const ReplayEvent& event : replay.events) {
        writeEvent(out, event, previous);
        previous = event.frame;
    }
    // The checksum is computed before its own four bytes are appended, so it covers everything
    // from the magic to the last event.
    out.u32(crc32(out.bytes(), out.bytes().size()));
    // bytes() returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.bytes());
}

// `error` is written only when the result is nullopt.
std::optional<Replay> decodeReplay(const std::string& bytes, std::string& error) {
    if (bytes.size() < sizeof MAGIC + 2 || std::memcmp(bytes.data(), MAGIC, sizeof MAGIC) != 0) {
        error = "not a Deep Fin replay";
        return std::nullopt;
    }
    Reader head(bytes, bytes.size());
    head.u32();
    const uint16_t format = head.u16();
    // Tested ahead of the checksum, so a file of another format is reported as such and not as
    // damaged.
    if (format < OLDEST_REPLAY_FORMAT || format > REPLAY_FORMAT_VERSION) {
        error = "replay format " + std::to_string(format) + " is not one this build reads (" +
                std::to_string(OLDEST_REPLAY_FORMAT) + " to " + std::to_string(REPLAY_FORMAT_VERSION) + ")";
        return std::nullopt;
    }
    const size_t body = bytes.size() - std::min(bytes.size(), CHECKSUM_BYTES);
    Reader tail(bytes, bytes.size());
    // Steps the reader over the body to the stored checksum.
    for (size_t i = 0; i < body; ++i)
        tail.u8();
    // The body must still hold magic and format once the checksum is taken off: a file of 8 bytes
    // passes the first size test but leaves a body of 4 and is refused here.
    if (body < sizeof MAGIC + 2 || tail.u32() != crc32(bytes, body)) {
        error = "the replay is damaged or cut short (its checksum does not match)";
        return std::nullopt;
    }
    // Ends at the body, so the checksum's bytes cannot be taken for fields.
    Reader in(bytes, body);
    in.u32();
    in.u16();
    Replay replay;
    replay.buildVersion = in.text();
    replay.seed = in.u32();
    replay.frameSize = {in.f32(), in.f32()};
    const uint8_t entryKind = in.u8();
    const bool entryKindValid = entryKind <= static_cast<uint8_t>(engine::Transition::Kind::SlideInFromTop);
    // An unknown kind is not cast, but reading goes on and the file is refused with the other
    // checks below.
    if (entryKindValid)
        replay.entry.kind = static_cast<engine::Transition::Kind>(entryKind);
    replay.entry.duration = in.f32();
    replay.entry.color = {in.u8(), in.u8(), in.u8()};
    replay.startedPaused = in.u8() != 0;
    bool hintsValid = true;
    replay.playerData = readPlayerData(in, format, hintsValid);
    replay.endFrame = in.u32();
    replay.summary = readSummary(in);
    const uint32_t count = in.u32();
    // The duration comparisons are false for NaN too. An event takes at least two bytes, so a
    // count above the body's size cannot be true and is refused before the loop starts.
    bool valid = hintsValid && entryKindValid && isSide(replay.frameSize.width) &&
                 isSide(replay.frameSize.height) && replay.entry.duration >= 0 &&
                 replay.entry.duration <= MAX_ENTRY_SECONDS && count <= body;
    uint32_t previous = 0;
    for (uint32_t i = 0; valid && i < count && !in.failed(); ++i) {
        ReplayEvent event;
        valid = readEvent(in, event, previous);
        previous = event.frame;
        replay.events.push_back(event);
    }
    // Bytes left over are refused as well as missing ones. As frames never fall, `previous` is the
    // latest event's frame, so this one comparison covers all events: a last event at 900 with an
    // end at 899 is refused.
    if (in.failed() || !in.atEnd() || !valid || previous > replay.endFrame) {
        error = "the replay's contents are not valid";
        return std::nullopt;
    }
    return replay;
}

std::optional<Replay> readReplayFile(const std::string& path, std::string& error) {
    // The size limit is handed to the file read, so an oversized file is turned down there and
    // never reaches the decoder.
    const engine::FileRead read = engine::readRegularFile(path, MAX_REPLAY_BYTES);
    if (!read.ok()) {
        error = path + ": cannot be read as a replay (" + read.problem + ")";
        return std::nullopt;
    }
    auto replay = decodeReplay(read.contents, error);
    if (!replay)
        error = path + ": " + error;
    return replay;
}

}  // namespace com::kolta::deepfin
