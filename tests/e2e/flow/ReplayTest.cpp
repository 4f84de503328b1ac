// Recorded games played back by the real executable: the same result and the same analytics trail as
// the recording, and one clear line for a file that cannot be played.
#include "LaunchFixture.h"
#include "TextFile.h"
#include "replay/ReplayCodec.h"

#include <filesystem>
#include <fstream>

namespace deepfin_e2e {
namespace {

using Trail = std::vector<std::string>;
using ReplayRunTest = LaunchFixture;

const char* const GAME_SCREEN = "Game Screen";

// The part of `trail` that belongs to the game that began at its `game`-th "Game Screen" (from 0):
// up to and with the next game's "Game Screen", which a replay ended by that game's start also logs.
Trail gameTrail(const Trail& trail, size_t game) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < trail.size(); ++i)
        if (trail[i] == GAME_SCREEN)
            starts.push_back(i);
    if (game >= starts.size())
        return {};
    const size_t end = game + 1 < starts.size() ? starts[game + 1] + 1 : trail.size();
    return Trail(trail.begin() + static_cast<long>(starts[game]), trail.begin() + static_cast<long>(end));
}

std::string gameFile(int number) {
    return "data/replays/game-" + std::to_string(number) + ".dfreplay";
}

TEST_F(ReplayRunTest, EveryRecordedGamePlaysBackToTheSameResultAndTrail) {
    // Several games: the first with the tutorial, rescues and bombs, the last cut by the time limit.
    const Launch recording = launch("--autoplay --seed 5 --seconds 150");
    ASSERT_EQ(recording.status, 0) << recording.err;
    const rapidjson::Document played = recording.summary();
    ASSERT_TRUE(played.IsObject()) << recording.out;
    const std::vector<int> scores = intList(played["scores"]);
    ASSERT_GE(scores.size(), 3u);
    const Trail recordedTrail = analyticsTrail();

    int spawned = 0, continues = 0, bombs = 0, pearls = 0;
    for (size_t game = 0; game < scores.size(); ++game) {
        const std::string watchDir = "watch" + std::to_string(game + 1);
        const Launch watch = launchIn(watchDir, "--replay " + file(gameFile(static_cast<int>(game) + 1)));
        ASSERT_EQ(watch.status, 0) << "game " << game + 1 << ": " << watch.err;
        const rapidjson::Document summary = watch.summary();
        ASSERT_TRUE(summary.IsObject()) << watch.out;
        EXPECT_EQ(summary["score"].GetInt(), scores[game]) << "game " << game + 1;
        spawned += summary["sharks_spawned"].GetInt();
        continues += summary["continues"].GetInt();
        bombs += summary["bombs_used"].GetInt();
        pearls += summary["pearl_rewards"].GetInt();
        EXPECT_EQ(gameTrail(analyticsTrail(watchDir), 0), gameTrail(recordedTrail, game))
            << "game " << game + 1;
    }
    EXPECT_EQ(spawned, played["sharks_spawned"].GetInt());
    EXPECT_EQ(continues, played["continues"].GetInt());
    EXPECT_EQ(bombs, played["bombs_used"].GetInt());
    EXPECT_EQ(pearls, played["pearl_rewards"].GetInt());
    // The recording run kept the best game beside the last ones.
    EXPECT_FALSE(readTextFile(file("data/replays/best.dfreplay")).empty());
}

// The matching method and the game speed are part of what a game starts from: a game at 70 % matched
// with the golden search plays back with both (a watch exits 1 when its game scores differently from
// the recording).
TEST_F(ReplayRunTest, AGameWithOtherSettingsPlaysBackWithThem) {
    std::filesystem::create_directories(file("data"));
    std::ofstream(file("data/settings.json")) << R"({"key_game_speed": 70})";
    ASSERT_EQ(launch("--autoplay --seed 4 --seconds 40 --recognizer golden").status, 0);
    const Launch watch = launchIn("watch", "--replay " + file(gameFile(1)));
    EXPECT_EQ(watch.status, 0) << watch.err;
    EXPECT_TRUE(watch.summary().IsObject()) << watch.out;
}

TEST_F(ReplayRunTest, AFileThatCannotBePlayedIsRefusedWithOneLine) {
    ASSERT_EQ(launch("--autoplay --seed 2 --seconds 20").status, 0);
    const std::string bytes = readTextFile(file(gameFile(1)));
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto replay = com::kolta::deepfin::decodeReplay(bytes, error);
    ASSERT_TRUE(replay) << error;
    replay->buildVersion = "0.9.0";
    std::string edited = bytes;
    edited[edited.size() / 2] = static_cast<char>(edited[edited.size() / 2] ^ 1);

    const struct {
        const char* name;
        std::string contents;
        const char* says;
    } cases[] = {
        {"cut.dfreplay", bytes.substr(0, bytes.size() / 3), "damaged or cut short"},
        {"edited.dfreplay", edited, "damaged or cut short"},
        {"older.dfreplay", com::kolta::deepfin::encodeReplay(*replay), "recorded by Deep Fin 0.9.0"},
        {"text.dfreplay", "score 999\n", "not a Deep Fin replay"},
    };
    for (const auto& c : cases) {
        std::ofstream(file(c.name), std::ios::binary) << c.contents;
        const Launch watch =
            launchIn(std::string("watch-") + c.name, std::string("--replay ") + file(c.name));
        EXPECT_EQ(watch.status, 2) << c.name;
        EXPECT_EQ(splitLines(watch.err).size(), 1u) << watch.err;
        EXPECT_NE(watch.err.find(c.says), std::string::npos) << watch.err;
        EXPECT_EQ(watch.out, "") << c.name;
    }
    // The player's own data directory is never played on.
    const Launch onPlayerData = launch("--replay " + file(gameFile(1)));
    EXPECT_EQ(onPlayerData.status, 2);
    EXPECT_NE(onPlayerData.err.find("needs an empty --data-dir"), std::string::npos) << onPlayerData.err;
}

}  // namespace
}  // namespace deepfin_e2e
