/*
 * Checks that an encoded replay decodes to the same content and that anything else is refused with
 * a reason. The tests start from the sample recording, encode it in memory, and then compare the
 * decoded copy or damage the bytes before decoding. The last test goes through real files instead,
 * where the message must also name the file.
 */
#include "ReplayFixtures.h"
#include "TempDir.h"
#include "replay/ReplayCodec.h"

#include <gtest/gtest.h>

namespace com::kolta::deepfin {
namespace {

// Compares field by field with no tolerance, so a coordinate that lost even its last bit in the
// encoding counts as different. The sizes are compared first because the loop indexes both lists
// by the length of the first.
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
    // The literal values from here on repeat those set in sampleReplay() and have to change
    // together with them.
    EXPECT_EQ(decoded->frameSize.width, 2220);
    EXPECT_EQ(decoded->frameSize.height, 1080);
    EXPECT_EQ(decoded->entry.kind, engine::Transition::Fade);
    EXPECT_EQ(decoded->entry.duration, 0.25f);
    EXPECT_EQ(decoded->playerData.totalCoin, 140);
    EXPECT_TRUE(decoded->playerData.tutorialSeen);
    EXPECT_EQ(decoded->playerData.gameSpeedPercent, 70);
    EXPECT_TRUE(decoded->playerData.highContrastSymbols);
    EXPECT_EQ(decoded->playerData.recognitionMethod, "golden");
    EXPECT_EQ(decoded->playerData.personalTemplates, replay.playerData.personalTemplates);
    EXPECT_EQ(decoded->endFrame, replay.endFrame);
    EXPECT_EQ(decoded->summary, replay.summary);
    EXPECT_TRUE(sameEvents(decoded->events, replay.events));
}

TEST(ReplayCodecTest, AThirtySecondStrokeGameTakesAFewKilobytes) {
    // About 20 strokes of 40 samples each.
    const std::string bytes = encodeReplay(replay_test::sampleReplay(7, 800));
    // The sample holds 803 moves and 8 other events, so the limit allows a little under 15 bytes
    // for each, header included.
    EXPECT_LT(bytes.size(), 12000u);
}

TEST(ReplayCodecTest, EveryCutOfTheFileIsRefused) {
    const std::string bytes = encodeReplay(replay_test::sampleReplay());
    // Runs from the empty string to one byte short; the full length is left out because it
    // decodes.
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
        // Flipping one bit guarantees a changed byte whatever its value: 0x01 becomes 0x11, for
        // instance.
        edited[at] = static_cast<char>(edited[at] ^ 0x10);
        std::string error;
        EXPECT_FALSE(decodeReplay(edited, error)) << "byte " << at;
    }
}

TEST(ReplayCodecTest, RefusalsSayWhatIsWrong) {
    const std::string bytes = encodeReplay(replay_test::sampleReplay());
    std::string otherFormat = bytes;
    // The format number sits at index 4. It has to be judged before the check for damage, as this
    // edited copy must be refused for its format.
    otherFormat[4] = 9;
    const struct {
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"", "not a Deep Fin replay"},         {"{\"settings\": true}", "not a Deep Fin replay"},
        {otherFormat, "replay format 9"},      {bytes.substr(0, bytes.size() - 1), "damaged or cut short"},
        {bytes + "x", "damaged or cut short"},
    };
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
    // A folder in place of a file must be refused as well, not only a missing path.
    EXPECT_FALSE(readReplayFile(dir.path(), error));
    EXPECT_FALSE(readReplayFile(dir.file("broken.dfreplay"), error));
    EXPECT_NE(error.find("broken.dfreplay: "), std::string::npos) << error;
}

}  // namespace
}  // namespace com::kolta::deepfin
