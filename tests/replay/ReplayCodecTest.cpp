/*
 * Encodes the fixture's sample replay, decodes it again and compares the result field by field,
 * then feeds the decoder input it has to refuse. The round trips cover events, hints and entry
 * transitions, and a stored hex file pins down decoding of the older format. The refusal tests
 * cut, edit or extend good bytes and check that decoding yields no replay, mostly checking the
 * error text too. Expected literals such as 2220 or 140 come from sampleReplay, so a change there
 * has to be matched here.
 */
#include "ReplayFixtures.h"
#include "TempDir.h"
#include "replay/ReplayCodec.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

// Floats are compared with plain inequality, with no tolerance, so a codec that rounds coordinates
// fails. Fields a kind doesn't use are compared as well, such as the key of a touch, so they must
// come back with the values they had.
bool sameEvents(const std::vector<ReplayEvent>& a, const std::vector<ReplayEvent>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || a[i].frame != b[i].frame || a[i].inFrame != b[i].inFrame ||
            a[i].touchId != b[i].touchId || a[i].key != b[i].key || a[i].location.x != b[i].location.x ||
            a[i].location.y != b[i].location.y)
            return false;
    }
    return true;
}

TEST(ReplayCodecTest, ARecordingComesBackExactly) {
    const Replay replay = replay_test::sampleReplay();
    std::string error;
    const auto decoded = decodeReplay(encodeReplay(replay), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->buildVersion, replay.buildVersion);
    EXPECT_EQ(decoded->seed, replay.seed);
    EXPECT_EQ(decoded->frameSize.width, 2220);
    EXPECT_EQ(decoded->frameSize.height, 1080);
    EXPECT_EQ(decoded->entry.kind, engine::Transition::Kind::Fade);
    // 0.25 has an exact binary form, so strict equality is fine here.
    EXPECT_EQ(decoded->entry.duration, 0.25f);
    EXPECT_EQ(decoded->playerData.totalCoin, 140);
    EXPECT_TRUE(decoded->playerData.tutorialSeen);
    EXPECT_EQ(decoded->playerData.gameSpeedPercent, 70);
    EXPECT_TRUE(decoded->playerData.highContrastSymbols);
    EXPECT_EQ(decoded->playerData.recognitionMethod, "golden");
    EXPECT_EQ(decoded->playerData.personalTemplates, replay.playerData.personalTemplates);
    EXPECT_EQ(decoded->playerData.hintsSeen, replay.playerData.hintsSeen);
    EXPECT_EQ(decoded->endFrame, replay.endFrame);
    EXPECT_EQ(decoded->summary, replay.summary);
    EXPECT_TRUE(sameEvents(decoded->events, replay.events));
}

TEST(ReplayCodecTest, TheHintsSeenComeBackAsRecorded) {
    // An empty list and no list are different values of the optional and must not merge: the first
    // records that no hint was seen, the second that nothing is known about hints.
    const std::optional<std::vector<std::string>> cases[] = {
        std::vector<std::string>{}, std::vector<std::string>{"bomb", "pearl", "continue", "coin_shark"},
        std::nullopt};
    for (const auto& hints : cases) {
        Replay replay = replay_test::sampleReplay();
        replay.playerData.hintsSeen = hints;
        std::string error;
        const auto decoded = decodeReplay(encodeReplay(replay), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->playerData.hintsSeen, hints);
    }
}

// A file of the first format, before replays kept the hints: the sample game with no templates and
// its first three events, 40 frames long.
constexpr const char* FORMAT_1_FILE =
    "44465250010005312e302e307b286bee00c00a4500008744010000803e000000008c000000330000000300000000000000"
    "020000000100000001460000000106676f6c64656e0000000028000000070000000000000000000000000000000000000000"
    "0000000000000001000000000000000200000000000000030000008003000010c843cdcccc3d8101000080c843f7cc12b8"
    "8101000000c943f7cc12b88f5c74f9";

// Turns each pair of hex digits into one byte, so "4446" gives the two characters "DF". An odd
// digit at the end is dropped, and std::stoi throws on a pair that doesn't start with a number.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST(ReplayCodecTest, AFirstFormatFileStillPlaysAsAGameWithoutHints) {
    std::string error;
    const auto decoded = decodeReplay(fromHex(FORMAT_1_FILE), error);
    ASSERT_TRUE(decoded) << error;
    Replay expected = replay_test::sampleReplay();
    // Keeps the touch began at frame 3 and the moves at frames 4 and 5, the events the stored file
    // holds.
    expected.events.resize(3);
    EXPECT_EQ(decoded->seed, expected.seed);
    EXPECT_EQ(decoded->entry.kind, engine::Transition::Kind::Fade);
    EXPECT_EQ(decoded->entry.duration, 0.25f);
    EXPECT_EQ(decoded->playerData.totalCoin, 140);
    EXPECT_EQ(decoded->playerData.recognitionMethod, "golden");
    EXPECT_EQ(decoded->playerData.personalTemplates, "");
    // A file without hints must decode to no value, not to an empty list.
    EXPECT_FALSE(decoded->playerData.hintsSeen.has_value());
    // Compared with a literal because the sample's own end frame is 303, counted from its full
    // list of events.
    EXPECT_EQ(decoded->endFrame, 40u);
    EXPECT_EQ(decoded->summary, expected.summary);
    EXPECT_TRUE(sameEvents(decoded->events, expected.events));
}

TEST(ReplayCodecTest, EveryEntryTransitionComesBack) {
    using Kind = engine::Transition::Kind;
    for (const Kind kind : {Kind::None, Kind::Fade, Kind::SlideInFromTop}) {
        Replay replay = replay_test::sampleReplay();
        replay.entry.kind = kind;
        std::string error;
        const auto decoded = decodeReplay(encodeReplay(replay), error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(decoded->entry.kind, kind) << static_cast<int>(kind);
    }
}

TEST(ReplayCodecTest, AThirtySecondStrokeGameTakesAFewKilobytes) {
    // About 20 strokes of 40 samples each.
    const std::string bytes = encodeReplay(replay_test::sampleReplay(7, 800));
    EXPECT_LT(bytes.size(), 12000u);
}

TEST(ReplayCodecTest, EveryCutOfTheFileIsRefused) {
    const std::string bytes = encodeReplay(replay_test::sampleReplay());
    // Stops one byte short of the full length, since the whole file is valid. Length 0 covers
    // empty input.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::string error;
        EXPECT_FALSE(decodeReplay(bytes.substr(0, length), error)) << "cut to " << length;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ReplayCodecTest, EveryChangedByteIsRefused) {
    const std::string bytes = encodeReplay(replay_test::sampleReplay());
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::string edited = bytes;
        // Exclusive or with 0x10 flips one bit, so the edited byte differs from the original
        // whatever its value.
        edited[at] = static_cast<char>(edited[at] ^ 0x10);
        std::string error;
        EXPECT_FALSE(decodeReplay(edited, error)) << "byte " << at;
    }
}

TEST(ReplayCodecTest, RefusalsSayWhatIsWrong) {
    const std::string bytes = encodeReplay(replay_test::sampleReplay());
    std::string otherFormat = bytes;
    // The byte at index 4 holds the format number. The edit damages the file as well, so the
    // decoder has to report the unknown format ahead of any damage for this case to pass.
    otherFormat[4] = 9;
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", "not a Deep Fin replay"},         {"{\"settings\": true}", "not a Deep Fin replay"},
        {otherFormat, "replay format 9"},      {bytes.substr(0, bytes.size() - 1), "damaged or cut short"},
        {bytes + "x", "damaged or cut short"},
    };
    // Both a missing last byte and one extra byte count as damage, so the decoder may not ignore
    // trailing data.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(decodeReplay(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ReplayCodecTest, FilesThatAreNotReplaysAreRefusedByName) {
    TempDir dir;
    ASSERT_TRUE(dir.write("broken.dfreplay", "DFRP\x01"));
    std::string error;
    EXPECT_FALSE(readReplayFile(dir.file("missing.dfreplay"), error));
    EXPECT_NE(error.find("missing.dfreplay"), std::string::npos) << error;
    // The path of the directory itself must be refused like an unreadable file.
    EXPECT_FALSE(readReplayFile(dir.path(), error));
    EXPECT_FALSE(readReplayFile(dir.file("broken.dfreplay"), error));
    EXPECT_NE(error.find("broken.dfreplay: "), std::string::npos) << error;
}

}  // namespace
}  // namespace com::kolta::deepfin
